// After a control-net edit the member rows of a Bezier solid take their
// points back from the knots of the net, so that rows and net agree.
#include <algorithm>

#include "editing/line_fix_handles.h"
#include "geometry/nets.h"
#include "model/solid_rows.h"
#include "model/tables.h"

namespace selkirn {

void WriteBackControlPoints(int32_t head) {
  if (!IsTableRow(head) || head >= kLastRow) return;
  const int32_t s = ToIndex(SolidNumberOf(head));
  if (!SolidTable.InRange(s)) return;
  const SolidRecord& solid = SolidTable(s);
  CurrentSolidColumns = solid.Columns;
  // Every member takes as many points as the first member row holds.
  const int32_t n = PointSlotsOf(head + 1);
  const int32_t members = MembersOf(head);
  const int32_t g0 = ToIndex(solid.FirstGridRow);
  const int32_t lastGridRow = std::min(ToIndex(solid.LastGridRow), int32_t{kLastGridRow});
  const int32_t columns = std::min(ToIndex(solid.Columns), int32_t{kLastGridColumn});
  for (int32_t e = 1; e <= members; ++e) {
    const int32_t g = g0 + KnotControlIndex(e) - 1;
    // A member without a knot row in the solid's own net keeps its points.
    if (g < 0 || g > lastGridRow) break;
    for (int32_t i = 1; i <= n && KnotControlIndex(i) <= columns; ++i)
      PointTable(head + e, i) = ControlGrid(g, KnotControlIndex(i));
  }
}

}  // namespace selkirn
