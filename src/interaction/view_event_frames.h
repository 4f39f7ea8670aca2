// What the orthographic views' mouse handlers share, by the view's axes:
// the prologue of every press, the crosses of the other views that follow
// the mouse, the idle drag's test and the mouse-up's blocks.
#pragma once
#include <cstdint>

#include "interaction/top_view_state.h"

namespace selkirn {

// The press prologue: cursor and zoom-box start := (x, y); the model point
// of the press on the two axes the view shows (the third kept) into
// CursorModel, LineLastPoint and FlyLookAt and into the coordinate boxes of
// Form1 and Dozud, FlyLookAt also into Form33's look-at boxes when that
// window is loaded; DragState 4; InputState 1 when idle; LastButton; the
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

// LineLastPointX/Y/Z by axis (0 X, 1 Y, 2 Z).
float& LineLastPointOn(int8_t axis);

// A drag begun by a press in mode 0. InputState is also 1 after a document
// reset, before any release: without the mode test the first pick or point
// drag after a start would draw the idle box over its own and lose its
// anchor at the release.
bool IdleDrag();

// The front and side views' mouse move: the model point under the mouse
// on the view's two axes into CursorModel and Form1's mouse boxes
// (Text14..Text16 by axis); then, in this order, the idle drag, and with a
// button held the map rectangle, the pick boxes, the point drag, the zoom
// box, the column drag, the camera symbol and the creation templates.
void MoveBlocks(ViewEditState& e, float x, float y);

// The mouse-up, in this order: the map rectangle's corners committed; the
// idle box erased; the line, column, edge and control-line picks of the box
// from the press; the zoom box; the end of the drag (the point, column and
// camera edits keep InputState across their releases).
void ReleaseBlocks(ViewEditState& e, float x, float y);

// A press that arrives while a press of any view still runs (a block waits
// in a message box, or a preview hands control to the event loop) is
// dropped, so that two edits never interleave. A handler holds one for the
// length of its press and runs its blocks only when it got the press.
class PressGuard {
 public:
  PressGuard();
  ~PressGuard();
  PressGuard(const PressGuard&) = delete;
  PressGuard& operator=(const PressGuard&) = delete;
  bool Got() const { return got_; }

 private:
  bool got_;
};

// The views' keys: a key pressed with Shift down sets ShiftHeld, which
// chooses the drags with free handles; any key released clears it.
void ShiftKeyDown(int16_t& keyCode, int16_t shift);
void ShiftKeyUp(int16_t& keyCode, int16_t shift);

}  // namespace selkirn
