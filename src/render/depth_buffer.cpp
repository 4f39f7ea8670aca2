#include "render/depth_buffer.h"

namespace selkirn {

platform::Table2<float, kDepthBufferLastX + 1, kDepthBufferLastY + 1> DepthBuffer;

}  // namespace selkirn
