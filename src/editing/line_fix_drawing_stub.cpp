// Stand-in until the line inspection and fix tools are built: the handle
// drawers draw the handle boxes of the control row and the lines from each
// knot to its handles, the column handles draw nothing; the split and join
// markers are complete. Every drawer stays an XOR pair.
#include "editing/line_fix_drawing.h"

#include <algorithm>

#include "editing/point_memory.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "views/element_drawing.h"
#include "views/point_markers.h"
#include "views/view_colours.h"
#include "views/view_mapping.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

// The boxes at control points 1..columns of grid row g, filled at
// `selected`, and the lines from each knot (columns 1, 4, 7, ...) to the
// handles beside it.
void DrawGridRowBoxes(const ViewDescriptor& v, int32_t g, int32_t selected) {
  const int32_t columns = std::clamp(ToIndex(CurrentSolidColumns), 0, kLastGridColumn);
  const platform::Color cyan = platform::RGB(0, 255, 255);
  for (int32_t c = 1; c <= columns; ++c) {
    const ScreenPoint s = MapPoint(v, ControlGrid(g, c), v.Hidden(kHiddenBezier));
    DrawMarkerSquare(v, s, cyan, c == selected);
  }
  for (int32_t knot = 1; knot <= columns; knot += 3)
    for (int32_t handle : {knot - 1, knot + 1})
      if (handle >= 1 && handle <= columns)
        DrawMappedSegment(v, ControlGrid(g, knot), ControlGrid(g, handle), cyan, v.Hidden(kHiddenBezier));
}

// The current Bezier solid's offset, centre, XOR pen and grid rows.
bool PrepareCurrentSolid(const ViewDescriptor& v) {
  SetViewCentre(v);
  v.Picture().DrawMode = platform::DrawXorPen;
  const int32_t head = ToIndex(CurrentRow);
  if (!IsTableRow(head)) return false;
  SetRowOffset(ElementTable(head).Position);
  const int32_t solid = ToIndex(SolidNumberOf(head));
  if (solid < 0 || solid > kLastSolid) return false;
  CurrentFirstGridRow = SolidTable(solid).FirstGridRow;
  CurrentLastGridRow = SolidTable(solid).LastGridRow;
  CurrentSolidColumns = SolidTable(solid).Columns;
  return true;
}

void HandlesOfMember(const ViewDescriptor& v, double row, double point) {
  if (!PrepareCurrentSolid(v)) return;
  const int32_t g = KnotGridRowOf(ToIndex(row));
  if (g >= 0) DrawGridRowBoxes(v, g, ToIndex(point));
}

void HandlesOfGridRow(const ViewDescriptor& v, double gridRow, double column) {
  if (!PrepareCurrentSolid(v)) return;
  const int32_t g = ToIndex(gridRow);
  if (g >= 0 && g <= kLastGridRow) DrawGridRowBoxes(v, g, ToIndex(column));
}

bool IsSlot(int32_t k) { return k >= 1 && k <= kLastPointSlot; }

}  // namespace

void DrawHorizontalLineHandlesTop(double row, double point) { HandlesOfMember(TopView(), row, point); }
void DrawHorizontalLineHandlesFront(double row, double point) { HandlesOfMember(FrontView(), row, point); }
void DrawHorizontalLineHandlesSide(double row, double point) { HandlesOfMember(SideView(), row, point); }
void DrawHorizontalLineHandlesDirectTop(double gridRow, double column) {
  HandlesOfGridRow(TopView(), gridRow, column);
}
void DrawHorizontalLineHandlesDirectFront(double gridRow, double column) {
  HandlesOfGridRow(FrontView(), gridRow, column);
}
void DrawHorizontalLineHandlesDirectSide(double gridRow, double column) {
  HandlesOfGridRow(SideView(), gridRow, column);
}
void DrawVerticalLineHandlesTop(double, double) {}
void DrawVerticalLineHandlesFront(double, double) {}
void DrawVerticalLineHandlesSide(double, double) {}

void DrawSegmentAllViews(double row, double k) {
  const int32_t r = ToIndex(row), i = ToIndex(k);
  for (int n = 0; n < 3; ++n) {
    const ViewDescriptor& v = *AllViews()[n];
    v.Picture().DrawMode = platform::DrawXorPen;
    if (!PrepareRowInView(v, r) || !IsSlot(i) || !IsSlot(i + 1)) continue;
    DrawMappedSegment(v, PointTable(r, i), PointTable(r, i + 1), HandleColour(), v.Hidden(kHiddenStored));
  }
}

void MarkThreePointsAllViews(double row, double k) {
  const int32_t r = ToIndex(row), first = ToIndex(k);
  if (!IsTableRow(r)) return;
  const int32_t count = PointSlotsOf(r);
  const bool closed = ToIndex(MemberKindOf(r)) == KindClosedPolygon;
  for (int n = 0; n < 3; ++n) {
    const ViewDescriptor& v = *AllViews()[n];
    v.Picture().DrawMode = platform::DrawXorPen;
    if (!PrepareRowInView(v, r)) continue;
    for (int32_t i = first; i <= first + 2; ++i) {
      const int32_t j = i > count && closed ? i - count : i;
      if (IsSlot(j) && j <= count)
        DrawMarkerSquare(v, MapPoint(v, PointTable(r, j), v.Hidden(kHiddenStored)), HandleColour(), false);
    }
  }
}

}  // namespace selkirn
