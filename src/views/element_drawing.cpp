/*
 * One table row is drawn over a view in two stages: PrepareRowInView puts the centre, point count
 * and row offset into shared state, then DrawRowByKind draws dots or a polyline from them. The
 * functions for the top, front and side views only choose the descriptor. The outline of a new
 * circle goes its own way and maps its points itself.
 */
#include "views/element_drawing.h"

#include "model/tables.h"
#include "platform/controls.h"
#include "views/point_markers.h"
#include "views/redraw_polyline.h"
#include "views/redraw_steps.h"
#include "views/view_colours.h"
#include "views/view_state.h"

namespace selkirn {

bool PrepareRowInView(const ViewDescriptor& v, int32_t row) {
  SetViewCentre(v);
  if (!IsTableRow(row)) return false;
  CurrentPointCount = float(PointSlotsOf(row));
  SetRowOffsetOf(row);
  return true;
}

// Does not check the row or set the offset, so callers must have done both before.
void DrawRowByKind(const ViewDescriptor& v, int32_t row, platform::Color colour) {
  const int32_t n = PointSlotsOf(row);
  const float kind = MemberKindOf(row);
  const HiddenAxis hidden = v.Hidden(kHiddenStored);
  if (KindIs(kind, KindPointSet)) {
    for (int32_t i = 1; i <= n; ++i) PlotMappedPoint(v, PointTable(row, i), colour, hidden);
  } else if (KindIs(kind, KindOpenLine) || KindIs(kind, KindClosedPolygon)) {
    // The pointer starts at slot 0 while the first point is in slot 1, so points[j] is slot j with
    // no shift.
    const Point3* points = PointTable.Row(row);  // slots 0..80; n is at most 80
    DrawMappedPolyline(v, n, KindIs(kind, KindClosedPolygon), colour, hidden,
                       [points](int32_t j) -> const Point3& { return points[j]; });
  }
}

// The copy pen is set each time because the cross of the last call left the XOR pen. The cross is
// toggled even for a refused row, so two calls at the same cursor place still cancel out.
void DrawElementInView(const ViewDescriptor& v, platform::Color colour, int32_t row) {
  v.Picture().DrawMode = platform::DrawCopyPen;
  if (PrepareRowInView(v, row)) DrawRowByKind(v, row, colour);
  ToggleSmallCursorCross(v, colour);
}

// The markers come first because they change the pen; the copy pen must be set again before the
// row is drawn. The offset is not set here, so the row uses what the marker call left.
void DrawSelectedElementInView(const ViewDescriptor& v, int32_t row, int32_t k) {
  MarkElementPointsInView(v, row, k);
  v.Picture().DrawMode = platform::DrawCopyPen;
  if (IsTableRow(row)) DrawRowByKind(v, row, kSelectedColour);
}

void DrawElementTop(int16_t r, int16_t g, int16_t b, int32_t row) {
  DrawElementInView(TopView(), platform::RGB(r, g, b), row);
}
void DrawElementFront(int16_t r, int16_t g, int16_t b, int32_t row) {
  DrawElementInView(FrontView(), platform::RGB(r, g, b), row);
}
void DrawElementSide(int16_t r, int16_t g, int16_t b, int32_t row) {
  DrawElementInView(SideView(), platform::RGB(r, g, b), row);
}

void DrawSelectedElementTop(int32_t row, int32_t k) { DrawSelectedElementInView(TopView(), row, k); }
void DrawSelectedElementFront(int32_t row, int32_t k) { DrawSelectedElementInView(FrontView(), row, k); }
void DrawSelectedElementSide(int32_t row, int32_t k) { DrawSelectedElementInView(SideView(), row, k); }

void DrawElementOutlineTop(int32_t row) {
  if (!IsTableRow(row)) return;
  const ViewDescriptor& v = TopView();
  platform::PictureBox& picture = v.Picture();
  const int32_t n = PointSlotsOf(row);
  SetRowOffset(ElementTable(LastDrawnRow()).Position);
  // The outline maps its points itself, adding term by term in single
  // precision (not ViewMapper's rounding), and leaves the shared point alone.
  auto screen = [&](const Point3& p) {
    // Model X runs across and model Z down. With centreX 100, ViewZoom 2, p.X 10, ViewPanX 5 and
    // no row offset, X is 125.
    return ScreenPoint{v.centreX + ViewZoom * p.X + ViewPanX + RowOffsetX,
                       v.centreY + ViewZoom * p.Z + ViewPanZ + RowOffsetZ};
  };
  for (int32_t i = 1; i <= n; ++i) {
    const ScreenPoint a = screen(PointTable(row, i));
    // The last point joins back to the first: 4 points give 1-2, 2-3, 3-4 and 4-1. A row with no
    // points draws nothing.
    const ScreenPoint e = screen(PointTable(row, i == n ? 1 : i + 1));
    v.fromX = a.X, v.fromY = a.Y, v.toX = e.X, v.toY = e.Y;
    picture.Line(a.X, a.Y, e.X, e.Y, kCursorCrossColour);
  }
}

}  // namespace selkirn
