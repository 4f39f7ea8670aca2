// The copy of a joined range after a point edit: the members of one solid
// that share a join group hold the same points over the edited row's range.
#include <algorithm>

#include "editing/line_fix_handles.h"
#include "model/tables.h"

namespace selkirn {

void SyncJoinedPoints(float head, float edited, float, float group) {
  if (CurrentRowIsBezier()) return;  // its members follow from the net
  const int32_t h = ToIndex(head), e = ToIndex(edited);
  if (!IsTableRow(h) || !IsTableRow(e)) return;
  const ElementRecord& source = ElementTable(e);
  // Slot 0 is the row's header and no row has slots past 80: a typed
  // range is held to the points.
  const int32_t from = std::max(ToIndex(source.JoinFirstPoint), 1);
  const int32_t to = std::min(ToIndex(source.JoinLastPoint), kLastPointSlot);
  const int32_t last = std::min(h + ToIndex(ChildCountOf(h)), int32_t{kLastRow});
  for (int32_t i = h + 1; i <= last; ++i) {
    if (i == e || ElementTable(i).JoinGroup != group) continue;
    for (int32_t j = from; j <= to; ++j) PointTable(i, j) = PointTable(e, j);
  }
}

}  // namespace selkirn
