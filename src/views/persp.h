// The perspective view, as far as the model store and the orthographic views
// call it.
//
// The repaint and the red highlight draw the model's wireframe through the
// camera (persp_wireframe.cpp). Stand-ins until the perspective view is
// built (persp_stub.cpp): the XOR column and the selected column draw
// nothing, which keeps every XOR pair in Picture4 balanced, but keep the
// state their callers rely on.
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
// The selected column of a grid or Bezier solid in red.
void DrawSelectedColumnPersp(float angleX, float angleY, float angleZ, int32_t row, int32_t column);

}  // namespace selkirn
