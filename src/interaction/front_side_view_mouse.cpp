/*
 * Turns mouse events on two view pictures into shared cursor, input and zoom-box state. A press
 * converts the pixel to model coordinates in CursorModel, shows them in the text boxes, then moves
 * the click crosses of all three views. It also sets DragState to 4, which a later move needs
 * before it drags the zoom box; release clears it.
 */
#include "interaction/front_side_view_mouse.h"

#include "interaction/top_view_blocks.h"
#include "interaction/top_view_crosses.h"
#include "model/state.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "views/form1.h"

namespace selkirn {
namespace {

bool IsZoomMode() { return EditMode == ModeZoomIn || EditMode == ModeZoomOut; }

// The cross of another view follows the click along the axis it shares
// with the pressed view; its other coordinate stays.
void FollowAlongSharedAxis(ViewEditState& other, const ViewDescriptor& pressed) {
  // CursorModel must already hold the pressed point, since the pixel position here is derived from
  // it.
  const ViewDescriptor& o = other.view;
  float x = other.clickCrossX, y = other.clickCrossY;
  for (int8_t axis : {pressed.axisX, pressed.axisY}) {
    const float m = CursorModel(axis);
    if (axis == o.axisX) x = other.cursorX = PixelOfModel(o, true, m);
    if (axis == o.axisY) y = other.cursorY = PixelOfModel(o, false, m);
  }
  // DrawMode belongs to each picture, so the pen set on the pressed view does not cover this one.
  o.Picture().DrawMode = platform::DrawXorPen;
  MoveClickCross(other, x, y);
}

// Form1.Text1..Text3 show X, Y and Z; a view writes the two it shows.
void ShowModelPoint(const ViewDescriptor& v) {
  platform::TextBox* boxes[] = {&Form1.Text1, &Form1.Text2, &Form1.Text3};
  // The axis number is the box index: axes 0 and 2 write Text1 and Text3 and leave Text2 as it
  // was.
  for (int8_t axis : {v.axisX, v.axisY}) boxes[axis]->SetText(platform::SingleToText(CursorModel(axis)));
}

void Press(ViewEditState& e, float x, float y) {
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
  // The pressed view is skipped by address because its cross has already moved.
  for (ViewEditState* other : {&TopEdit(), &FrontEdit(), &SideEdit()})
    if (&other->view != &e.view) FollowAlongSharedAxis(*other, e.view);
}

void Move(ViewEditState& e, float x, float y) {
  if (DragState == 4 && IsZoomMode()) ZoomBoxDrag(e, x, y);
}

void Release(ViewEditState& e) {
  if (ZoomBoxApplies(e)) ZoomBoxRelease(e);
  DragState = 0;
  // These three modes keep InputState across the release.
  if (EditMode != ModeEditLinePoints && EditMode != ModeEditColumn && EditMode != ModeEditCamera) InputState = 0;
}

// The handlers call edit at each event, so no view state is fetched while wiring.
void Wire(platform::PictureBox& picture, ViewEditState& (*edit)()) {
  picture.MouseDown = [edit](int16_t, int16_t, float x, float y) { Press(edit(), x, y); };
  picture.MouseMove = [edit](int16_t, int16_t, float x, float y) { Move(edit(), x, y); };
  picture.MouseUp = [edit](int16_t, int16_t, float, float) { Release(edit()); };
}

}  // namespace

void WireFrontAndSideViewMouse() {
  Wire(Form1.Picture2, FrontEdit);
  Wire(Form1.Picture3, SideEdit);
}

}  // namespace selkirn
