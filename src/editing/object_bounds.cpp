#include "editing/object_bounds.h"

#include "editing/edit_boxes.h"
#include "editing/object_rows.h"
#include "model/bounds.h"
#include "model/messages.h"
#include "model/solid_rows.h"
#include "model/tables.h"
#include "views/view_mapping.h"

namespace selkirn {

bool MarkObjectBounds(double row) {
  const int32_t r = ToIndex(row);
  if (!IsTableRow(r) || !IsSolidNode(ElementTable(r).ElementType))
    return Refuse("選定されたのが物体以外なのでキャンセル");
  UpdateMemberAndNodeBounds(r, MembersOf(r));
  const ElementRecord& e = ElementTable(r);
  CurrentPointCount = PointCountOf(r);
  SetRowOffset(e.Position);  // the box stands where the object is drawn
  SetAndDrawEditBoxes(e.BoundsMin, e.BoundsMax);
  EditModeStep = 1;
  return true;
}

}  // namespace selkirn
