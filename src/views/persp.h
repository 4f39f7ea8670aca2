// The perspective view, as far as the model store and the orthographic views
// call it.
//
// The repaint and the red highlight draw the model's wireframe through the
// camera (persp_wireframe.cpp), and so does the selected column
// (persp_edit_previews_stub.cpp). A stand-in until the perspective view is
// built (persp_stub.cpp): the XOR column draws nothing, which keeps its XOR
// pairs in Picture4 balanced, but keeps the state its callers rely on.
#pragma once
#include <cstdint>

namespace selkirn {

// The rotation accumulated by dragging in the perspective view, degrees.
extern float PerspDragAngleX, PerspDragAngleY, PerspDragAngleZ;

// Clears Form1.Picture4 and draws every shown row there from the camera,
// clone instances as their masters at the instance's place.
void RedrawPerspView();
// In ModeRotatePerspective: InputState := 7 and a repaint; in every mode a
// size-arrow mouse pointer goes back to the default.
void RedrawPerspViewIfRotating();
// Draws the row (a solid node with its members) in red in the perspective view.
void HighlightElementPersp(double row);


// The row range that the perspective range routines draw: the member range of
// the solid whose column is edited (first member row, last member row).
extern int16_t PerspRangeFirst, PerspRangeLast;

// The column through point k of the members of CurrentRow, with the XOR pen,
// always in cyan; the angle offsets are added to the object rotation. The row
// argument is not read.
void DrawPolylineXorPersp(int16_t r, int16_t g, int16_t b, float angleX, float angleY, float angleZ,
                          int32_t row, int32_t k);
// The selected column of a grid solid (the line through point `column` of
// its members) or of a Bezier solid (the curve of its control column) in
// red, with the picture's pen; the angle offsets are added to the object
// rotation.
void DrawSelectedColumnPersp(float angleX, float angleY, float angleZ, int32_t row, int32_t column);

}  // namespace selkirn
