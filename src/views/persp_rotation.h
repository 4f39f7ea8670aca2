// The object rotation of the perspective view, and the rotation display
// that turns it with the mouse: while it runs (EditMode 5, InputState 7)
// every mouse movement over Form1.Picture4 turns the displayed model one
// step about Y (or, with PerspRotationAxis set, about X) and redraws the
// view. The model itself is not changed.
#pragma once
#include <cstdint>

namespace selkirn {

// The angles, degrees, by which the model is turned before it is projected.
extern float ObjectRotationX, ObjectRotationY, ObjectRotationZ;
// 0: horizontal motion turns about Y; any other value: vertical about X.
extern int16_t PerspRotationAxis;
// The fixed corner of the perspective view's rubber box: the last press,
// or the end of the last rubber-box drag.
extern float RedrawCrossXPersp, RedrawCrossYPersp;

// "回転始" (Form1.Command8): the view redrawn, EditMode := 5.
void StartRotationDisplay();
// "回転止" (Command9): EditMode := 0, InputState := 1 and the status text;
// the view keeps the rotation it shows.
void StopRotationDisplay();
// "回転複帰" (Command10): no rotation; the view redrawn.
void ResetRotationDisplay();
// "物体回転角指定" (Command87): the object rotation from Text11, Text19 and
// Text20, the view redrawn.
void SetObjectRotationFromBoxes();
// Wires Form1.Picture4's mouse: the cross-hair and rubber box, the
// rotation steps, the right press that ends the display, and the polygon
// point of a polygon under construction.
void WirePerspectiveMouse();

}  // namespace selkirn
