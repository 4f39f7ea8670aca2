/*
 * Defines the table whose x-major layout DepthCell relies on for flat indexing.
 */
#include "render/depth_buffer.h"

#include "platform/state_reset.h"

namespace selkirn {

platform::Table2<float, kDepthBufferLastX + 1, kDepthBufferLastY + 1> DepthBuffer;
SELKIRN_STATE(DepthBuffer);

}  // namespace selkirn
