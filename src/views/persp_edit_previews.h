// The perspective view's part in the picks and edits of the orthographic
// views: the picked line and the dragged rows as XOR previews (two identical
// calls leave the picture as it was, so a caller erases a preview by drawing
// it again before it changes the model), and the edited row with the copy
// pen. Each draws with the object rotation plus its angle arguments, for
// that drawing only.
#pragma once
#include <cstdint>

#include "views/persp.h"

namespace selkirn {

// The picked line with the XOR pen, in magenta whatever the colour: a ring
// of the solid CurrentRow whole, at the solid's place with its first ring's
// kind and point count; a line of any other row as that row stands. The
// segment argument is not read.
void DrawSelectedLineXorPersp(int16_t r, int16_t g, int16_t b, float da, float db, float dc, int32_t row,
                              int32_t segment);
// The row in RGB(r, g, b) with the copy pen where the wireframe shows it.
void DrawCurrentElementPersp(int16_t r, int16_t g, int16_t b, float da, float db, float dc, int32_t row);
// Rows PerspRangeFirst..PerspRangeLast with the XOR pen, lines in RGB(r, g,
// b) (after a row of dots, in that row's colour), dots in their row's
// colour; a solid in the range shows only its member `row`, as a ring or a
// row. The point argument is not read.
void PreviewTransformPersp(int16_t r, int16_t g, int16_t b, float da, float db, float dc, int32_t row,
                           int32_t point);

}  // namespace selkirn
