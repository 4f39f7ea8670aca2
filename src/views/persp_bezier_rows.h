// The perspective view's part in the Bezier control-point and column drags:
// one control row, or one knot column, of a Bezier solid drawn as a curve in
// Form1.Picture4 (views/persp_bezier.cpp). Each draws with the object
// rotation plus its angle offsets, for that drawing only, and loads the
// current-solid values, CurrentPointCount and RowOffsetX/Y/Z from the solid
// it draws: a drag that needs its own values saves them around the call.
#pragma once
#include <cstdint>

namespace selkirn {

// ControlGrid row gridRow of the solid at node `row` as a curve, with the
// pen Picture4 has, in PerspLineColourR/G/B or in RGB(r, g, b).
void DrawBezierRowPersp(float da, float db, float dc, int32_t row, int32_t gridRow);
void DrawBezierRowColoredPersp(int16_t r, int16_t g, int16_t b, float da, float db, float dc, int32_t row,
                               int32_t gridRow);
// Knot column k of the Bezier solid CurrentRow as a curve in RGB(r, g, b)
// with the XOR pen (twice erases); k below 1 becomes 1, here and in the
// caller; CurrentControlColumn := 3k - 2. The row argument is not read.
void DrawBezierColumnXorPersp(int16_t r, int16_t g, int16_t b, float da, float db, float dc, int32_t row,
                              int32_t& k);

}  // namespace selkirn
