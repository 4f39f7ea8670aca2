/*
 * Finds the control row that belongs to a member of the current Bezier solid and fills the shared
 * copy buffers from the selected row. RememberAllPoints copies the row's own slots first, then
 * asks KnotGridRowOf for the control row. That call also sets CurrentSolidColumns, so it must run
 * before the column count is read.
 */
#include "editing/point_memory.h"

#include <algorithm>

#include "editing/object_rows.h"
#include "geometry/nets.h"
#include "model/row_ops.h"
#include "model/solid_rows.h"
#include "platform/state_reset.h"
#include "views/view_state.h"

namespace selkirn {

Point3 SavedPoint;
platform::Table<Point3, kLastPointSlot + 1> PointCopyBuffer;
platform::Table<Point3, kLastGridColumn + 1> ControlCopyBuffer;
double CopySourceRow = 0;
double CopySourcePoint = 0;
bool CopySourceSet = false;
SELKIRN_STATE(SavedPoint, PointCopyBuffer, ControlCopyBuffer, CopySourceRow, CopySourcePoint, CopySourceSet);
// The remembered point stays on its row (model/row_ops.h).
[[maybe_unused]] const bool copySourceFollowed = FollowRowMoves("CopySourceRow", CopySourceRow, CopySourcePoint);

int32_t KnotGridRowOf(int32_t row) {
  const int32_t head = ToIndex(CurrentRow);
  if (!IsTableRow(head)) return -1;
  const int32_t solid = ToIndex(SolidNumberOf(head));
  if (solid < 0 || solid > kLastSolid) return -1;
  // These three globals are set even when the row is refused with -1 further down.
  CurrentFirstGridRow = SolidTable(solid).FirstGridRow;
  CurrentSolidColumns = SolidTable(solid).Columns;
  CurrentControlRow = float(KnotControlIndex(std::max(row - head, 1)));
  // Only the head and its own members have a knot row, and only inside the
  // solid's own net: a stale CurrentRow must not reach another solid's rows.
  if (row < head || row > head + MembersOf(head)) return -1;
  int32_t first, last, columns;
  GridRowsOf(head, first, last, columns);
  // Both numbers count from 1, hence the - 1: the second member has control index 4, so a net
  // starting at grid row 10 gives row 13. The head itself shares index 1 with the first member.
  const int32_t g = ToIndex(CurrentFirstGridRow + CurrentControlRow - 1);
  return g >= first && g <= last ? g : -1;
}

void RememberAllPoints() {
  const int32_t r = ToIndex(SelectedRow);
  if (IsTableRow(r)) {
    const int32_t n = PointSlotsOf(r);
    // Entries past n are not cleared and may still hold points of an earlier, longer row.
    for (int32_t i = 0; i <= n; ++i) PointCopyBuffer(i) = PointTable(r, i);
    if (CurrentRowIsBezier()) {
      const int32_t g = KnotGridRowOf(r);
      // The clamp keeps the loop below inside ControlCopyBuffer whatever the solid's record holds.
      const int32_t c = std::clamp(ToIndex(CurrentSolidColumns), 0, kLastGridColumn);
      if (g >= 0)
        for (int32_t j = 0; j <= c; ++j) ControlCopyBuffer(j) = ControlGrid(g, j);
    }
  }
  CopySourceRow = r;
  CopySourcePoint = SelectedPoint;
  CopySourceSet = true;
}

}  // namespace selkirn
