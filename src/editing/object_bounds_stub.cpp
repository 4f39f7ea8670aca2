// Stand-in until the object operations are built: the object box of the
// object edits in full; the mirror copy only checks its view and redraws
// (no copy is made yet).
#include "editing/object_bounds.h"

#include <algorithm>

#include "editing/edit_boxes.h"
#include "model/bounds.h"
#include "model/messages.h"
#include "model/tables.h"
#include "views/view_mapping.h"
#include "views/persp.h"
#include "views/redraw.h"

namespace selkirn {

void MarkObjectBounds(double row) {
  const int32_t r = ToIndex(row);
  if (!IsTableRow(r) || !IsSolidNode(ElementTable(r).ElementType)) {
    Refuse("選定されたのが物体以外なのでキャンセル");
    return;
  }
  const int32_t members = std::clamp(ToIndex(ChildCountOf(r)), 0, kLastRow - r);
  UpdateMemberAndNodeBounds(r, members);
  const ElementRecord& e = ElementTable(r);
  SetRowOffset(e.Position);  // the box stands where the object is drawn
  SetAndDrawEditBoxes(e.BoundsMin, e.BoundsMax);
  EditModeStep = 1;
}

}  // namespace selkirn
