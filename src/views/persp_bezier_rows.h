// The perspective view's part in the Bezier control-point drags: one control
// row, or one knot column, of the current Bezier solid drawn as a curve in
// Form1.Picture4.
//
// The drawers add their angle offsets to ObjectRotationX/Y/Z for the drawing
// only: the rotation is as before when they return. A stand-in until the
// perspective view draws Bezier curves (persp_bezier_rows_stub.cpp): nothing
// is drawn, which keeps the XOR pairs of Picture4 balanced, but the shared
// state the drags must restore is left as the real drawers leave it.
#pragma once
#include <cstdint>

namespace selkirn {

// ControlGrid row gridRow of the Bezier solid whose node row is `row`, with
// the pen Picture4 has, in the perspective line colour. Leaves
// CurrentPointCount := the first member row's point count and RowOffsetX/Y/Z
// := the node's Position without the zoom.
void DrawBezierRowPersp(float da, float db, float dc, int32_t row, int32_t gridRow);
// The same in RGB(r, g, b).
void DrawBezierRowColoredPersp(int16_t r, int16_t g, int16_t b, float da, float db, float dc, int32_t row,
                               int32_t gridRow);
// Knot column 3k - 2 of CurrentRow's net, XOR, in RGB(r, g, b); a k of 0 or
// less becomes 1 (written back). The row argument is not read.
void DrawBezierColumnXorPersp(int16_t r, int16_t g, int16_t b, float da, float db, float dc, int32_t row,
                              int32_t& k);

}  // namespace selkirn
