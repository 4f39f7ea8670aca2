// The polyline drawing of the redraw steps: many points mapped fast.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/controls.h"
#include "views/redraw_steps.h"

namespace selkirn {

// The pixel of a screen point; `near` is false when it is far off the picture.
struct PixelPoint {
  bool near = false;
  int64_t x = 0, y = 0;
};
inline PixelPoint PixelOf(const ScreenPoint& s) {
  PixelPoint p;
  p.near = platform::NearPixel(s.X, p.x) && platform::NearPixel(s.Y, p.y);
  return p;
}

// The pixels of the polyline through points 1..n (pointAt(i) gives point i)
// as `map` places them, each segment its own line in the colour, closed back
// to point 1 when asked, onto `picture` (a PictureBox, or a DrawList of its
// calls). Touches nothing but the picture, so the three views can draw at
// once.
template <class Picture, class PointAt>
void DrawPolylinePixels(Picture& picture, const ViewMapper& map, int32_t n, bool closed, platform::Color colour,
                        PointAt&& pointAt) {
  const int32_t segments = closed ? n : n - 1;
  if (segments < 1) return;
  const uint32_t pixel = platform::ToPixel(colour);
  // Runs of segments whose two ends are near the picture go to the canvas
  // as pixels, in order; a segment with a far end is clipped by Line. The
  // last segment is always a Line, so the pen ends where it should.
  constexpr int32_t kRun = 128;
  thread_local std::vector<platform::Canvas::PixelXY> runRoom(kRun);  // made once, not cleared per call
  platform::Canvas::PixelXY* const run = runRoom.data();
  int32_t count = 0;
  const auto flush = [&] {
    if (count > 1) picture.PixelPolyline(run, count, pixel);
    count = 0;
  };
  const ScreenPoint first = map(pointAt(1));
  ScreenPoint from = first;
  PixelPoint fromPixel = PixelOf(first);
  if (fromPixel.near) run[count++] = {fromPixel.x, fromPixel.y};
  for (int32_t j = 1; j < segments; ++j) {
    const ScreenPoint to = map(pointAt(j + 1));  // j + 1 <= n here
    const PixelPoint toPixel = PixelOf(to);
    if (fromPixel.near && toPixel.near) {
      run[count++] = {toPixel.x, toPixel.y};
      if (count == kRun) {
        flush();
        run[count++] = {toPixel.x, toPixel.y};
      }
    } else {
      flush();
      picture.Line(from.X, from.Y, to.X, to.Y, colour);
      if (toPixel.near) run[count++] = {toPixel.x, toPixel.y};
    }
    from = to;
    fromPixel = toPixel;
  }
  flush();
  const ScreenPoint to = segments == n ? first : map(pointAt(segments + 1));
  picture.Line(from.X, from.Y, to.X, to.Y, colour);
}

// Draws the polyline of DrawPolylinePixels in the view; the points are
// mapped once each; afterwards the shared state holds what mapping the last
// segment's two ends leaves (LineFrom, LineTo, CursorModel).
template <class PointAt>
void DrawMappedPolyline(const ViewDescriptor& v, int32_t n, bool closed, platform::Color colour,
                        HiddenAxis hidden, PointAt&& pointAt) {
  const int32_t segments = closed ? n : n - 1;
  if (segments < 1) return;
  DrawPolylinePixels(v.Picture(), ViewMapper(v), n, closed, colour, pointAt);
  // The shared state as the last segment's mapping leaves it.
  const int32_t last = segments;
  const ScreenPoint a = MapPoint(v, pointAt(last), hidden);
  v.fromX = a.X, v.fromY = a.Y;
  const ScreenPoint b = MapPoint(v, pointAt(last == n ? 1 : last + 1), hidden);
  v.toX = b.X, v.toY = b.Y;
}

}  // namespace selkirn
