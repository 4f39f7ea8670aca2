// Stand-in until the Bezier drags are built: the dragged control point goes
// to DragPoint(1, 1); nothing is drawn.
#include "bezier_edit/bezier_point_drags.h"

#include <algorithm>
#include <cmath>

#include "geometry/nets.h"
#include "model/tables.h"
#include "views/view_mapping.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

// Row 0 is a valid grid row while columns start at 1, so the -1 of KnotRowOfMember is turned away
// here, and so is a column of 0.
bool IsGridPoint(int32_t gridRow, int32_t column) {
  return gridRow >= 0 && gridRow <= kLastGridRow && column >= 1 && column <= kLastGridColumn;
}

// The knot row 3m - 2 of member m = row - CurrentRow (at least 1) in the net.
int32_t KnotRowOfMember(int32_t row) {
  const int32_t head = ToIndex(CurrentRow);
  if (!IsTableRow(head)) return -1;
  const int32_t s = ToIndex(SolidNumberOf(head));
  if (s < 0 || s > kLastSolid) return -1;
  // The node's own row, or one above it, counts as member 1. With CurrentRow 20, row 23 is member
  // 3, whose control row is 7; a FirstGridRow of 10 then gives grid row 16.
  const int32_t m = std::max(row - head, 1);
  return ToIndex(SolidTable(s).FirstGridRow) + KnotControlIndex(m) - 1;
}

void MoveToDragPoint(int32_t gridRow, int32_t column) {
  if (!IsGridPoint(gridRow, column)) return;
  // Y stays as it was, since the top view shows only X and Z.
  ControlGrid(gridRow, column).X = DragPoint(1, 1).X;
  ControlGrid(gridRow, column).Z = DragPoint(1, 1).Z;
}

}  // namespace

void PickGridRowPointTop(float x, float y, int32_t gridRow, int32_t& column) {
  // 0 stands for no hit and is set before the first return, so that a refused row leaves no old
  // column behind.
  column = 0;
  const int32_t head = ToIndex(CurrentRow);
  if (!IsTableRow(head) || gridRow < 0 || gridRow > kLastGridRow) return;
  const int32_t s = ToIndex(SolidNumberOf(head));
  if (s < 0 || s > kLastSolid) return;
  const ViewDescriptor& v = TopView();
  SetViewCentre(v);
  SetRowOffset(ElementTable(head).Position);
  const ViewMapper map(v);
  const int32_t columns = std::min(ToIndex(SolidTable(s).Columns), kLastGridColumn);
  for (int32_t c = 1; c <= columns; ++c) {
    const ScreenPoint p = map(ControlGrid(gridRow, c));
    // A square, edges included: a point 3 across and 3 down is still caught. The first match wins,
    // so where the last column repeats knot 1 the pick gives column 1.
    if (std::fabs(p.X - x) <= 3.2f && std::fabs(p.Y - y) <= 3.2f) {
      column = c;
      return;
    }
  }
}

void PreviewBezierColumnDragDown(int32_t, int32_t, int16_t) {}
void PreviewBezierColumnDragMove(int32_t, int32_t, int16_t) {}
void DragBezierColumnPoint(int32_t, int32_t, int16_t) {}

void DragBezierControlPointTop(int32_t row, int32_t column) { MoveToDragPoint(KnotRowOfMember(row), column); }
void DragAnchorRowPointTop(int32_t row, int32_t column) { MoveToDragPoint(KnotRowOfMember(row), column); }
void DragGridRowPointTop(int32_t gridRow, int32_t column) { MoveToDragPoint(gridRow, column); }

}  // namespace selkirn
