/*
 * Draws markers and single segments for the points of one row. The functions named for the top,
 * front and side views choose a ViewDescriptor and pass it on; the shared bodies then set the pen,
 * have PrepareRowInView accept the row, and map the points to the screen. Nothing here records
 * which markers are on the picture: under the XOR pen a caller removes or changes one by drawing
 * over it with the same view, row and point.
 */
#include "views/point_markers.h"

#include "model/tables.h"
#include "platform/controls.h"
#include "views/element_drawing.h"
#include "views/redraw_steps.h"
#include "views/view_colours.h"

namespace selkirn {
namespace {

// Places point i of the row: maps it (the hidden axis keeps its stored
// value) and records it as the first end of a segment.
ScreenPoint PlacePoint(const ViewDescriptor& v, int32_t row, int32_t i) {
  const ScreenPoint s = MapPoint(v, PointTable(row, i), v.Hidden(kHiddenStored));
  // These fields can be written although v is const; after a loop over the points they hold the
  // last one placed.
  v.fromX = s.X;
  v.fromY = s.Y;
  return s;
}

// Points count from 1, so the 0 that the point pick gives for no hit fails here.
bool IsPointOf(int32_t row, int32_t k) { return k >= 1 && k <= PointSlotsOf(row); }

}  // namespace

void DrawMarkerSquare(const ViewDescriptor& v, const ScreenPoint& at, platform::Color colour, bool filled) {
  const float h = HandleHalfSize;
  v.Picture().Box(at.X - h, at.Y - h, at.X + h, at.Y + h, colour, filled);
}

void DrawSpokesAsOneFigure(platform::PictureBox& picture, const ScreenPoint* from, int count,
                           const ScreenPoint& to, platform::Color colour) {
  picture.BeginFigure();
  for (int i = 0; i < count; ++i) picture.Line(from[i].X, from[i].Y, to.X, to.Y, colour);
  picture.EndFigure();
}

void DrawOverlaySegment(platform::PictureBox& picture, const ScreenPoint& a, const ScreenPoint& b,
                        platform::Color colour) {
  int64_t ax = 0, ay = 0, bx = 0, by = 0;
  const bool rounded = platform::NearPixel(a.X, ax) && platform::NearPixel(a.Y, ay) && platform::NearPixel(b.X, bx) &&
                       platform::NearPixel(b.Y, by);
  // For a (10, 20) and b (10, 5) the line is drawn from b to a, since 5 is above 20. If a
  // coordinate does not round to a pixel, the given order stands.
  if (rounded && (by < ay || (by == ay && bx < ax))) picture.Line(b.X, b.Y, a.X, a.Y, colour);
  else picture.Line(a.X, a.Y, b.X, b.Y, colour);
  // Set explicitly because a swapped line does not end at b.
  picture.CurrentX = b.X;
  picture.CurrentY = b.Y;
}

void DrawSegmentAtPointInView(const ViewDescriptor& v, platform::Color colour, int32_t row, int32_t k) {
  platform::PictureBox& picture = v.Picture();
  picture.DrawMode = platform::DrawCopyPen;
  if (PrepareRowInView(v, row) && IsPointOf(row, k)) {
    const int32_t n = PointSlotsOf(row);
    const float kind = MemberKindOf(row);
    const HiddenAxis hidden = v.Hidden(kHiddenStored);
    if (KindIs(kind, KindPointSet)) {
      PlotMappedPoint(v, PointTable(row, k), colour, hidden);
    } else if (KindIs(kind, KindOpenLine) && n >= 2) {
      // With four points, k = 2 pairs with 3 and k = 4 goes back to 3. The n >= 2 test keeps j
      // from becoming 0 for a single point.
      const int32_t j = k == n ? n - 1 : k + 1;
      DrawMappedSegment(v, PointTable(row, k), PointTable(row, j), colour, hidden);
    } else if (KindIs(kind, KindClosedPolygon)) {
      // With four points, k = 4 wraps round to 1.
      const int32_t j = k == n ? 1 : k + 1;
      DrawMappedSegment(v, PointTable(row, k), PointTable(row, j), colour, hidden);
    }
  }
  ToggleSmallCursorCross(v, colour);
}

void MarkTwoPointsInView(const ViewDescriptor& v, int32_t row, int32_t k1, int32_t k2) {
  const platform::Color colour = HandleColour();
  v.Picture().DrawMode = platform::DrawXorPen;
  if (!PrepareRowInView(v, row)) return;
  for (int32_t k : {k1, k2}) {
    if (!IsPointOf(row, k)) continue;  // never a marker on the row header
    const ScreenPoint s = PlacePoint(v, row, k);
    // At k1 the filled square cancels the old filled one and the outline then remains. At k2 it
    // cancels the old border and fills the inside, and the outline puts the border back. With k1
    // equal to k2 the two passes cancel.
    DrawMarkerSquare(v, s, colour, true);
    DrawMarkerSquare(v, s, colour, false);
  }
}

void MarkElementPointsInView(const ViewDescriptor& v, int32_t row, int32_t k) {
  const platform::Color colour = HandleColour();
  v.Picture().DrawMode = platform::DrawXorPen;
  if (!PrepareRowInView(v, row)) return;
  const int32_t n = PointSlotsOf(row);
  // A k outside 1..n leaves every marker outlined.
  for (int32_t i = 1; i <= n; ++i) DrawMarkerSquare(v, PlacePoint(v, row, i), colour, i == k);
}

void DrawSegmentAtPointTop(int16_t r, int16_t g, int16_t b, int32_t row, int32_t k) {
  DrawSegmentAtPointInView(TopView(), platform::RGB(r, g, b), row, k);
}
void DrawSegmentAtPointFront(int16_t r, int16_t g, int16_t b, int32_t row, int32_t k) {
  DrawSegmentAtPointInView(FrontView(), platform::RGB(r, g, b), row, k);
}
void DrawSegmentAtPointSide(int16_t r, int16_t g, int16_t b, int32_t row, int32_t k) {
  DrawSegmentAtPointInView(SideView(), platform::RGB(r, g, b), row, k);
}

void MarkTwoPointsTop(int32_t row, int32_t k1, int32_t k2) { MarkTwoPointsInView(TopView(), row, k1, k2); }
void MarkTwoPointsFront(int32_t row, int32_t k1, int32_t k2) { MarkTwoPointsInView(FrontView(), row, k1, k2); }
void MarkTwoPointsSide(int32_t row, int32_t k1, int32_t k2) { MarkTwoPointsInView(SideView(), row, k1, k2); }

void MarkElementPointsTop(int32_t row, int32_t k) { MarkElementPointsInView(TopView(), row, k); }
void MarkElementPointsFront(int32_t row, int32_t k) { MarkElementPointsInView(FrontView(), row, k); }
void MarkElementPointsSide(int32_t row, int32_t k) { MarkElementPointsInView(SideView(), row, k); }

}  // namespace selkirn
