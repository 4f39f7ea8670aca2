// The depth buffer of the renderer: depth per render pixel, a smaller value
// nearer; pixel (x, y) at entry (x, y).
#pragma once

#include "platform/table.h"

namespace selkirn {

inline constexpr int kDepthBufferLastX = 4600;
inline constexpr int kDepthBufferLastY = 2600;
// The value a cleared entry holds: the far bound of the depth clip.
inline constexpr float kDepthFar = 3100000;

extern platform::Table2<float, kDepthBufferLastX + 1, kDepthBufferLastY + 1> DepthBuffer;

}  // namespace selkirn
