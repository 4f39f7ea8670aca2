// The polyline drawing of the redraw steps: many points mapped fast.
#pragma once
#include <cstdint>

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

// How far apart two pixels are, in the larger of the two directions; -1
// when either is far off the picture.
inline int64_t PixelDistance(const PixelPoint& a, const PixelPoint& b) {
  if (!a.near || !b.near) return -1;
  const int64_t dx = a.x > b.x ? a.x - b.x : b.x - a.x, dy = a.y > b.y ? a.y - b.y : b.y - a.y;
  return dx > dy ? dx : dy;
}

// Draws the polyline through points 1..n (pointAt(i) gives point i), each
// segment its own line in the colour, closed back to point 1 when asked. The
// points are mapped once each; afterwards the shared state holds what
// mapping the last segment's two ends leaves (LineFrom, LineTo, CursorModel).
template <class PointAt>
void DrawMappedPolyline(const ViewDescriptor& v, int32_t n, bool closed, platform::Color colour,
                        HiddenAxis hidden, PointAt&& pointAt) {
  const int32_t segments = closed ? n : n - 1;
  if (segments < 1) return;
  platform::PictureBox& picture = v.Picture();
  const ViewMapper map(v);
  const bool copyPen = picture.DrawMode == platform::DrawCopyPen && picture.DrawWidth <= 1;
  const ScreenPoint first = map(pointAt(1));
  ScreenPoint from = first;
  PixelPoint fromPixel = copyPen ? PixelOf(first) : PixelPoint{};
  const uint32_t pixel = platform::ToPixel(colour);
  for (int32_t j = 1; j <= segments; ++j) {
    const ScreenPoint to = j == n ? first : map(pointAt(j + 1));
    // With the copy pen, a segment within one pixel only sets the pixel the
    // next segment starts on, and one to a neighbouring pixel only sets its
    // first pixel: the same picture for less work. The last segment is
    // always a line, so the pen ends where it should. Each point's pixel is
    // found once, as the end of one segment and the start of the next.
    int64_t distance = -1;
    PixelPoint start = fromPixel;
    if (copyPen && j < segments) {
      const PixelPoint toPixel = PixelOf(to);
      distance = PixelDistance(fromPixel, toPixel);
      fromPixel = toPixel;
    }
    if (distance == 1) {
      picture.Plot(int(start.x), int(start.y), pixel);  // the pen position is the last line's
    } else if (distance != 0) {
      picture.Line(from.X, from.Y, to.X, to.Y, colour);
    }
    from = to;
  }
  // The shared state as the last segment's mapping leaves it.
  const int32_t last = segments;
  const ScreenPoint a = MapPoint(v, pointAt(last), hidden);
  v.fromX = a.X, v.fromY = a.Y;
  const ScreenPoint b = MapPoint(v, pointAt(last == n ? 1 : last + 1), hidden);
  v.toX = b.X, v.toY = b.Y;
}

}  // namespace selkirn
