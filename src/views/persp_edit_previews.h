// The perspective view's part in the edits of the orthographic views: the
// picked line, the picked Bezier control row, the edited row in red, and
// the XOR preview of a transform of rows PerspRangeFirst..PerspRangeLast.
//
// Each adds its angle offsets to ObjectRotationX/Y/Z and draws with them
// through the perspective chain; a stand-in until the perspective view is
// built (persp_edit_previews_stub.cpp): the transform preview draws
// nothing, which keeps its XOR pairs in Picture4 balanced.
#pragma once
#include <cstdint>

namespace selkirn {

// Segment `segment` of the row, XOR, in RGB(r, g, b).
void DrawSelectedLineXorPersp(int16_t r, int16_t g, int16_t b, float da, float db, float dc, int32_t row,
                              int32_t segment);
// The selected control row of the current Bezier solid in red.
void DrawSelectedBezierRowPersp(float da, float db, float dc, int32_t row);
// The row in RGB(r, g, b) with the copy pen, at CurrentRow's position.
void DrawCurrentElementPersp(int16_t r, int16_t g, int16_t b, float da, float db, float dc, int32_t row);
// Rows PerspRangeFirst..PerspRangeLast, XOR in RGB(r, g, b); twice erases.
void PreviewTransformPersp(int16_t r, int16_t g, int16_t b, float da, float db, float dc, int32_t row,
                           int32_t k);

}  // namespace selkirn
