// The body of DrawMappedPolyline (views/redraw_steps.h).
#pragma once
#include <cstdint>

#include "platform/controls.h"
#include "views/redraw_steps.h"

namespace selkirn {

// The pixel floor(v + 0.5) of a coordinate, for coordinates near the
// picture (false for far or non-finite ones). Cheaper than std::floor.
inline bool NearPixel(float v, int64_t& pixel) {
  const double t = double(v) + 0.5;
  if (!(t > -1e9 && t < 1e9)) return false;
  pixel = int64_t(t);
  if (double(pixel) > t) --pixel;
  return true;
}

// True when two screen points fall on the same pixel.
inline bool SamePixel(const ScreenPoint& a, const ScreenPoint& b) {
  int64_t ax, ay, bx, by;
  return NearPixel(a.X, ax) && NearPixel(b.X, bx) && ax == bx && NearPixel(a.Y, ay) && NearPixel(b.Y, by) &&
         ay == by;
}

template <class PointAt>
void DrawMappedPolyline(const ViewDescriptor& v, int32_t n, bool closed, platform::Color colour,
                        HiddenAxis hidden, PointAt&& pointAt) {
  const int32_t segments = closed ? n : n - 1;
  if (segments < 1) return;
  platform::PictureBox& picture = v.Picture();
  const FastViewMapper map(v);
  const bool copyPen = picture.DrawMode == platform::DrawCopyPen;
  const ScreenPoint first = map(pointAt(1));
  ScreenPoint from = first;
  for (int32_t j = 1; j <= segments; ++j) {
    const ScreenPoint to = j == n ? first : map(pointAt(j + 1));
    // With the copy pen a segment within one pixel only sets that pixel,
    // and the next segment starts there: it can be left to the next one.
    if (!copyPen || j == segments || !SamePixel(from, to)) picture.Line(from.X, from.Y, to.X, to.Y, colour);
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
