// The depth buffer of the renderer: depth per render pixel, a smaller value
// nearer; pixel (x, y) at entry (x, y). Entries outside the cleared render
// area stay 0, so a pixel that lands there never passes a depth test.
#pragma once

#include "platform/table.h"

namespace selkirn {

inline constexpr int kDepthBufferLastX = 4600;
inline constexpr int kDepthBufferLastY = 2600;
// The value a cleared entry holds: the far bound of the depth clip.
inline constexpr float kDepthFar = 3100000;

extern platform::Table2<float, kDepthBufferLastX + 1, kDepthBufferLastY + 1> DepthBuffer;

// The entry (x, y) for indices the caller has already held to
// 0..kDepthBufferLastX and 0..kDepthBufferLastY: the fills test every pixel,
// and their limits make the checked access redundant there.
inline float& DepthCell(int x, int y) {
  static float* const base = &DepthBuffer(0, 0);
  return base[size_t(x) * (kDepthBufferLastY + 1) + size_t(y)];
}

// floor(v) held to the buffer: at or beyond the last index the last one
// (the fills' limits), below 0 entry 0 (which no clear ever fills, so
// nothing is drawn there), and NaN entry 0.
inline int DepthIndex(double v, int last) {
  if (!(v >= 0)) return 0;
  if (v >= last) return last;
  return int(v);
}
inline int DepthColumn(double x) { return DepthIndex(x, kDepthBufferLastX); }
inline int DepthRow(double y) { return DepthIndex(y, kDepthBufferLastY); }

}  // namespace selkirn
