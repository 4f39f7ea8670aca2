// Stand-in until the line fix tools are built: markers that draw nothing,
// and the two row write-backs.
#include "editing/line_fix_handles.h"

#include <algorithm>

#include "geometry/nets.h"
#include "model/tables.h"

namespace selkirn {

void DrawControlHandlesTop(int32_t, int32_t, int32_t) {}
void DrawControlHandlesFront(int32_t, int32_t, int32_t) {}
void DrawControlHandlesSide(int32_t, int32_t, int32_t) {}
void DrawControlHandlesDirectTop(int32_t, int32_t, int32_t) {}
void MoveRowMarkerTop(int32_t, int32_t, int32_t) {}
void MoveRowMarkerFront(int32_t, int32_t, int32_t) {}
void MoveRowMarkerSide(int32_t, int32_t, int32_t) {}
void SwitchControlLineOverlay(int32_t, int32_t) {}

// Net rows are counted from the solid's first grid row: if that is 10, member 2 has knot index 4
// and reads grid row 10 + 4 - 1 = 13, and its point 2 comes from column 4. Handle rows and columns
// between the knots are passed over.
void WriteBackControlPoints(int32_t head) {
  if (!IsModelRow(head)) return;
  const int32_t s = ToIndex(SolidNumberOf(head));
  if (s < 0 || s > kLastSolid) return;
  const int32_t first = ToIndex(SolidTable(s).FirstGridRow);
  const int32_t members = std::max(ToIndex(ChildCountOf(head)), 0);
  for (int32_t m = 1; m <= members && IsTableRow(head + m); ++m) {
    const int32_t gridRow = first + KnotControlIndex(m) - 1;
    // Grid rows rise by three per member, so once one lies past the table the later ones do too.
    if (gridRow < 0 || gridRow > kLastGridRow) break;
    for (int32_t k = 1; k <= PointSlotsOf(head + m) && KnotControlIndex(k) <= kLastGridColumn; ++k)
      PointTable(head + m, k) = ControlGrid(gridRow, KnotControlIndex(k));
  }
}

// The edited row is the source and is skipped as a target. Targets are matched against the
// caller's group, not the edited row's own.
void SyncJoinedPoints(int32_t head, int32_t edited, int32_t, float group) {
  if (CurrentRowIsBezier()) return;
  if (!IsModelRow(head) || !IsTableRow(edited)) return;
  const ElementRecord& source = ElementTable(edited);
  // A range whose first point ends up above its last copies nothing.
  const int32_t from = std::max(ToIndex(source.JoinFirstPoint), 1);
  const int32_t to = std::min(ToIndex(source.JoinLastPoint), kLastPointSlot);
  const int32_t members = std::max(ToIndex(ChildCountOf(head)), 0);
  for (int32_t i = head + 1; i <= head + members && IsTableRow(i); ++i) {
    if (i == edited || ElementTable(i).JoinGroup != group) continue;
    for (int32_t k = from; k <= to; ++k) PointTable(i, k) = PointTable(edited, k);
  }
}

}  // namespace selkirn
