/*
 * Highlights one column of a solid in a view. The Top, Front and Side functions choose the view
 * and pack the colour, then share DrawColumnLineInView, which prepares the picture and picks the
 * grid or the Bezier routine by the row's type. Both routines set current-solid values before
 * their range checks, so these can change even when no line is drawn.
 */
#include "views/column_line.h"

#include <algorithm>

#include "geometry/bezier.h"
#include "geometry/nets.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "views/redraw_steps.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

void DrawGridSolidColumn(const ViewDescriptor& v, platform::Color colour, int32_t row, int32_t column) {
  SetRowOffsetOf(row);
  CurrentSolidColumns = PointCountOf(row + 1);
  CurrentSolidRows = ChildCountOf(row);
  if (column < 1 || column > PointSlotsOf(row + 1)) return;  // never through a member's header
  const int32_t members = SolidMemberCount(row);
  const HiddenAxis hidden = v.Hidden(kHiddenStored);
  // Members stand in the rows directly below the solid: 4 members give 3 segments, joining row + 1
  // to row + 4.
  for (int32_t m = 1; m < members; ++m)
    DrawMappedSegment(v, PointTable(row + m, column), PointTable(row + m + 1, column), colour, hidden);
}

void DrawBezierSolidColumn(const ViewDescriptor& v, platform::Color colour, int32_t row, int32_t& column) {
  CurrentPointCount = PointCountOf(row + 1);
  SetRowOffsetOf(row);
  const SolidRecord* selected = SelectCurrentNet(row);
  if (selected == nullptr) return;
  const SolidRecord& net = *selected;
  if (column <= 0) column = 1;
  CurrentControlColumn = KnotControlIndex(float(column));
  // A column beyond the grid or the curve scratch is not drawn.
  if (column > (kLastGridColumn + 2) / 3) return;
  // Knot column 3 gives control column 3 * 3 - 2 = 7. The test above is this formula solved for
  // the column, which keeps control within kLastGridColumn.
  const int32_t control = KnotControlIndex(column);
  const int32_t first = ToIndex(net.FirstGridRow), last = ToIndex(net.LastGridRow);
  // Both ends count: first 5 and last 11 make 7 rows.
  if (first < 0 || last > kLastGridRow || last - first + 1 > kCurveCtrlLast) return;
  LoadNetColumn(control, first, last);
  // The segments are cut by the record's row count, within what was loaded;
  // the parameter is summed in single precision here.
  const int32_t n = std::min(ToIndex(net.Rows), std::max(0, last - first + 1));
  DrawControlLineCurve<float>(v, n, CurveShape::Open, colour, true, v.Hidden(kHiddenBezier));
}

}  // namespace

void DrawColumnLineInView(const ViewDescriptor& v, platform::Color colour, int32_t row, int32_t& column) {
  SetViewCentre(v);
  v.Picture().DrawMode = platform::DrawCopyPen;
  // The last row is left out because both routines read row + 1, the first member.
  if (IsTableRow(row) && row < kLastRow) {
    const int16_t type = ElementTable(row).ElementType;
    if (type == TypeSolid) DrawGridSolidColumn(v, colour, row, column);
    if (type == TypeBezierSolid) DrawBezierSolidColumn(v, colour, row, column);
  }
  // Runs for every row, even one that is no solid.
  ToggleSmallCursorCross(v, colour);
}

void DrawColumnLineTop(int16_t r, int16_t g, int16_t b, int32_t row, int32_t& column) {
  DrawColumnLineInView(TopView(), platform::RGB(r, g, b), row, column);
}
void DrawColumnLineFront(int16_t r, int16_t g, int16_t b, int32_t row, int32_t& column) {
  DrawColumnLineInView(FrontView(), platform::RGB(r, g, b), row, column);
}
void DrawColumnLineSide(int16_t r, int16_t g, int16_t b, int32_t row, int32_t& column) {
  DrawColumnLineInView(SideView(), platform::RGB(r, g, b), row, column);
}

}  // namespace selkirn
