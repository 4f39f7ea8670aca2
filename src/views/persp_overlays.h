// The perspective view's overlays that the orthographic views call.
//
// Stand-ins until the perspective view is built (persp_overlays_stub.cpp):
// they keep the state the callers rely on and draw nothing, which keeps
// every XOR pair in Picture4 trivially balanced.
#pragma once
#include <cstdint>

namespace selkirn {

// The row range the perspective range routines draw: the member range of the
// solid whose column is edited (first member row, last member row).
extern int16_t PerspRangeFirst, PerspRangeLast;

// The column through point k of the members of CurrentRow, in the perspective
// view with the XOR pen, always in cyan; the angle offsets are added to the
// object rotation. The row argument is not read.
void DrawPolylineXorPersp(int16_t r, int16_t g, int16_t b, float angleX, float angleY, float angleZ,
                          int32_t row, int32_t k);
// The selected column of a grid or Bezier solid in red in the perspective view.
void DrawSelectedColumnPersp(float angleX, float angleY, float angleZ, int32_t row, int32_t column);

}  // namespace selkirn
