// The highlight of a picked column of a solid in one orthographic view: for
// a grid solid the polyline through point `column` of its members, for a
// Bezier solid the curve through knot column `column` (control column
// 3 column - 2) of its net. Drawn with the copy pen in RGB(r, g, b), then a
// small XOR cross at the view's cursor; the picture keeps the XOR pen.
//
// It records the picked solid in the current-solid state (CurrentSolid*,
// CurrentFirstGridRow, CurrentLastGridRow, CurrentControlColumn). For a
// Bezier solid a column of 0 or less means column 1, also in the caller's
// variable. A grid-solid column outside the members' points draws no line.
#pragma once
#include <cstdint>

#include "views/view_mapping.h"

namespace selkirn {

void DrawColumnLineTop(int16_t r, int16_t g, int16_t b, int32_t row, int32_t& column);
void DrawColumnLineFront(int16_t r, int16_t g, int16_t b, int32_t row, int32_t& column);
void DrawColumnLineSide(int16_t r, int16_t g, int16_t b, int32_t row, int32_t& column);
void DrawColumnLineInView(const ViewDescriptor& v, platform::Color colour, int32_t row, int32_t& column);

}  // namespace selkirn
