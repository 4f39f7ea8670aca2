// What every press in an orthographic view does before the view's mode
// blocks, and the crosses of the other views that follow the mouse. One
// procedure for the three views, by the view's axes.
#pragma once
#include <cstdint>

#include "interaction/top_view_state.h"

namespace selkirn {

// The press prologue: cursor and zoom-box start := (x, y); the model point
// of the press on the two axes the view shows (the third kept) into
// CursorModel, LineLastPoint and FlyLookAt and into the coordinate boxes of
// Form1 and Dozud; DragState 4; InputState 1 when idle; LastButton; the
// selection in Form1.Text9/10 in the pick and point modes; the view's cross
// to the press, the box anchor there, and the crosses of the other two
// views along the axis each shares with it.
void PressFrame(ViewEditState& e, int16_t button, float x, float y);

// The cross of another view follows CursorModel along the axis it shares
// with `moved`: its cursor takes the pixel of that axis, and the cross is
// drawn again at the cursor on that axis and, on the other, where the
// cross stood (fromCursor false) or at the other view's cursor.
void FollowAlongSharedAxis(ViewEditState& other, const ViewDescriptor& moved, bool fromCursor);
// Both other views of e.
void FollowInOtherViews(const ViewEditState& e, bool fromCursor);

// LineLastPointX/Y/Z and CursorModelX/Y/Z by axis (0 X, 1 Y, 2 Z).
float& LineLastPointOn(int8_t axis);

}  // namespace selkirn
