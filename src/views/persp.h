// The perspective view, as far as the model store calls it.
//
// Stand-ins until the perspective view is built: the repaint clears
// Form1.Picture4, the highlight of a row draws nothing.
#pragma once

namespace selkirn {

// The rotation accumulated by dragging in the perspective view, degrees.
extern float PerspDragAngleX, PerspDragAngleY, PerspDragAngleZ;

// Clears Form1.Picture4 and redraws the model there.
void RedrawPerspView();
// In ModeRotatePerspective: InputState := 7 and a repaint; in every mode a
// size-arrow mouse pointer goes back to the default.
void RedrawPerspViewIfRotating();
// Draws the row (a solid node with its members) in red in the perspective view.
void HighlightElementPersp(double row);

}  // namespace selkirn
