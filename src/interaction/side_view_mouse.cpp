#include "interaction/side_view_mouse.h"

#include "interaction/top_view_blocks.h"
#include "interaction/top_view_crosses.h"
#include "interaction/view_event_frames.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "views/form1.h"

namespace selkirn {
namespace {

bool IsZoomMode() { return EditMode == ModeZoomIn || EditMode == ModeZoomOut; }

// The point and column edits of a Bezier solid run in these views as in the
// top view; their other kinds of row come with the views' own editing.
bool IsBezierPointEdit() {
  return (EditMode == ModeEditLinePoints || EditMode == ModeEditColumn) && CurrentRowIsBezier();
}

void BezierPointPress(ViewEditState& e, int16_t button, float x, float y) {
  const bool left = button == platform::LeftButton, right = button == platform::RightButton;
  if (EditMode == ModeEditLinePoints && right) LinePointsCommit(e);
  else if (EditMode == ModeEditLinePoints && left) LinePointsPickOrPlace(e, x, y);
  else if (EditMode == ModeEditColumn && right) ColumnPointsCommit(e);
  else if (EditMode == ModeEditColumn && left) ColumnPointsPickOrPlace(e, x, y);
}

void BezierPointMove(ViewEditState& e, float x, float y) {
  CursorModel(e.view.axisX) = e.ModelAcross(x);
  CursorModel(e.view.axisY) = e.ModelDown(y);
  if (EditMode == ModeEditLinePoints) LinePointsDrag(e);
  else ColumnPointsDrag(e);
}

// Form1.Text1..Text3 show X, Y and Z; a view writes the two it shows.
void ShowModelPoint(const ViewDescriptor& v) {
  platform::TextBox* boxes[] = {&Form1.Text1, &Form1.Text2, &Form1.Text3};
  for (int8_t axis : {v.axisX, v.axisY}) boxes[axis]->SetText(platform::SingleToText(CursorModel(axis)));
}

void Press(ViewEditState& e, int16_t button, float x, float y) {
  if (ViewZoom == 0) ViewZoom = 1;  // never divide by 0
  SetViewCentre(e.view);
  e.cursorX = e.dragStartX = x;
  e.cursorY = e.dragStartY = y;
  CursorModel(e.view.axisX) = e.ModelAcross(x);
  CursorModel(e.view.axisY) = e.ModelDown(y);
  ShowModelPoint(e.view);
  DragState = 4;
  if (EditMode == ModeIdle) InputState = 1;
  e.view.Picture().DrawMode = platform::DrawXorPen;
  MoveClickCross(e, x, y);
  e.anchorX = x;
  e.anchorY = y;
  FollowInOtherViews(e, false);
  if (IsBezierPointEdit()) {
    // The crosses above read the model point of the click; the edit reads it too.
    CursorModel(e.view.axisX) = e.ModelAcross(x);
    CursorModel(e.view.axisY) = e.ModelDown(y);
    BezierPointPress(e, button, x, y);
  }
}

void Move(ViewEditState& e, float x, float y) {
  if (DragState == 4 && IsZoomMode()) ZoomBoxDrag(e, x, y);
  if (DragState == 4 && IsBezierPointEdit()) BezierPointMove(e, x, y);
}

void Release(ViewEditState& e) {
  if (ZoomBoxApplies(e)) ZoomBoxRelease(e);
  DragState = 0;
  if (EditMode != ModeEditLinePoints && EditMode != ModeEditColumn && EditMode != ModeEditCamera) InputState = 0;
}

void Wire(platform::PictureBox& picture, ViewEditState& (*edit)()) {
  picture.MouseDown = [edit](int16_t button, int16_t, float x, float y) { Press(edit(), button, x, y); };
  picture.MouseMove = [edit](int16_t, int16_t, float x, float y) { Move(edit(), x, y); };
  picture.MouseUp = [edit](int16_t, int16_t, float, float) { Release(edit()); };
  picture.KeyDown = ShiftKeyDown;
  picture.KeyUp = ShiftKeyUp;
}

}  // namespace

void WireSideViewMouse() { Wire(Form1.Picture3, SideEdit); }

}  // namespace selkirn
