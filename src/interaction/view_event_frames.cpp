/*
 * Runs the steps the orthographic views share for a press, a move and a release, on the axes of
 * the ViewEditState passed in. A press puts the mouse's model point into CursorModel, sets
 * DragState to 4 and moves the crosses of all three views. A move refreshes CursorModel and, while
 * DragState is 4, runs the drag that belongs to EditMode; a release runs the mode's closing step
 * and sets DragState to 0. The idle box is drawn with the XOR pen, so it goes away only when the
 * same box is drawn again.
 */
#include "interaction/view_event_frames.h"

#include "camera/fly_path.h"
#include "creation/creation_state.h"
#include "creation/shape_templates.h"
#include "creation/solid_placement.h"
#include "creation/dozud.h"
#include "interaction/top_view_blocks.h"
#include "interaction/top_view_crosses.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "platform/state_reset.h"
#include "platform/text.h"
#include "views/form1.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

bool g_pressRunning = false;
SELKIRN_STATE(g_pressRunning);

float& FlyLookAtOn(int8_t a) { return a == 0 ? FlyLookAtX : a == 1 ? FlyLookAtY : FlyLookAtZ; }

bool ShowsSelection(int16_t mode) {
  return mode == ModeSelectLine || mode == ModeEditLinePoints || mode == ModeEditColumn || mode == ModeSelectColumn;
}

}  // namespace

float& LineLastPointOn(int8_t a) { return a == 0 ? LineLastPointX : a == 1 ? LineLastPointY : LineLastPointZ; }

void FollowAlongSharedAxis(ViewEditState& other, const ViewDescriptor& moved, bool fromCursor) {
  const ViewDescriptor& o = other.view;
  // These start values survive on the axis the views do not share. If moved shows axes 0 and 2 and
  // the other view 0 and 1, only axis 0 matches: x becomes the pixel of CursorModel(0) and y stays
  // as set here.
  float x = fromCursor ? other.cursorX : other.clickCrossX;
  float y = fromCursor ? other.cursorY : other.clickCrossY;
  for (int8_t axis : {moved.axisX, moved.axisY}) {
    const float m = CursorModel(axis);
    if (axis == o.axisX) x = other.cursorX = PixelOfModel(o, true, m);
    if (axis == o.axisY) y = other.cursorY = PixelOfModel(o, false, m);
  }
  o.Picture().DrawMode = platform::DrawXorPen;
  MoveClickCross(other, x, y);
}

void FollowInOtherViews(const ViewEditState& e, bool fromCursor) {
  // The view itself is told apart by the address of its descriptor, not by its values.
  for (ViewEditState* other : {&TopEdit(), &FrontEdit(), &SideEdit()})
    if (&other->view != &e.view) FollowAlongSharedAxis(*other, e.view, fromCursor);
}

void PressFrame(ViewEditState& e, int16_t button, float x, float y) {
  if (ViewZoom == 0) ViewZoom = 1;  // as the move handlers do: never divide by 0
  const ViewDescriptor& v = e.view;
  e.cursorX = e.dragStartX = x;
  e.cursorY = e.dragStartY = y;
  CursorModel(v.axisX) = e.ModelAcross(x);
  CursorModel(v.axisY) = e.ModelDown(y);
  platform::TextBox* dozud[] = {&Dozud.Text1, &Dozud.Text2, &Dozud.Text3};
  platform::TextBox* boxes[] = {&Form1.Text1, &Form1.Text2, &Form1.Text3};
  for (int8_t a : {v.axisX, v.axisY}) {
    LineLastPointOn(a) = CursorModel(a);
    FlyLookAtOn(a) = CursorModel(a);
  }
  ShowFlyLookAtInForm33();
  // All three boxes: the axis this view does not show keeps what an earlier
  // press in another view gave, and the next point takes it too.
  for (int8_t a = 0; a < 3; ++a) {
    const std::string text = platform::SingleToText(LineLastPointOn(a));
    dozud[a]->SetText(text);
    boxes[a]->SetText(text);
  }
  DragState = 4;
  if (EditMode == ModeIdle) InputState = 1;
  // Any button other than the left counts as 2.
  LastButton = button == platform::LeftButton ? 1 : 2;
  if (ShowsSelection(EditMode)) ShowSelection();
  v.Picture().DrawMode = platform::DrawXorPen;
  MoveClickCross(e, x, y);
  // Anchor and cursor now coincide, so the first idle step redraws a box of no size before it
  // draws a real one.
  e.anchorX = x;
  e.anchorY = y;
  FollowInOtherViews(e, false);
}

bool IdleDrag() { return DragState == 4 && InputState == 1 && EditMode == ModeIdle; }

void ReleaseBlocks(ViewEditState& e, float x, float y) {
  if (EditMode == ModeMapRectangle) MapRectRelease(e);
  if (IdleDrag()) {  // the cross stays
    DragState = 0;
    InputState = 0;
    platform::PictureBox& picture = e.view.Picture();
    picture.DrawMode = platform::DrawXorPen;
    // The box on screen ends at the last move's cursor, not at the release point, so those corners
    // erase it. The anchor may change only afterwards.
    DrawGreenBox(picture, e.anchorX, e.anchorY, e.cursorX, e.cursorY);
    e.anchorX = x;
    e.anchorY = y;
  }
  if (EditMode == ModeSelectLine) LinePickRelease(e, x, y);
  if (EditMode == ModeSelectColumn) ColumnPickRelease(e, x, y);
  if (EditMode == ModeSelectEdge) EdgePickRelease(e, x, y);
  if (EditMode == ModeSelectControlLine) ControlLinePickRelease(e, x, y);
  if (ZoomBoxApplies(e)) ZoomBoxRelease(e);
  // Does nothing for plain rows: the press marks a net as kept only for a Bezier solid.
  if (EditMode == ModeEditLinePoints || EditMode == ModeEditColumn) PointsDragRelease();
  DragState = 0;
  if (EditMode != ModeEditLinePoints && EditMode != ModeEditColumn && EditMode != ModeEditCamera) InputState = 0;
}

namespace {

// The idle drag: the rubber box follows the mouse, the view's cross trails
// it by one event, and the other views' crosses follow along the axis each
// shares with the view.
void IdleDragStep(ViewEditState& e, float x, float y) {
  platform::PictureBox& picture = e.view.Picture();
  picture.DrawMode = platform::DrawXorPen;
  // With the anchor at (10, 10), the cursor at (30, 20) and the mouse now at (40, 25), the first
  // call erases the box to (30, 20) and the second draws the one to (40, 25). The cursor must keep
  // its old value until the cross has moved to it.
  DrawGreenBox(picture, e.anchorX, e.anchorY, e.cursorX, e.cursorY);
  DrawGreenBox(picture, e.anchorX, e.anchorY, x, y);
  MoveClickCross(e, e.cursorX, e.cursorY);
  e.cursorX = x;
  e.cursorY = y;
  FollowInOtherViews(e, true);
}

}  // namespace

void MoveBlocks(ViewEditState& e, float x, float y) {
  const ViewDescriptor& v = e.view;
  if (ViewZoom == 0) ViewZoom = 1;
  // Set before any block runs, because the point and column drags take no pixel and read the mouse
  // from CursorModel.
  CursorModel(v.axisX) = e.ModelAcross(x);
  CursorModel(v.axisY) = e.ModelDown(y);
  platform::TextBox* boxes[] = {&Form1.Text14, &Form1.Text15, &Form1.Text16};
  for (int8_t a : {v.axisX, v.axisY}) boxes[a]->SetText(platform::SingleToText(CursorModel(a)));

  if (IdleDrag()) IdleDragStep(e, x, y);  // 1
  // Tested once per move: a column step that clears DragState stops the drag from the next move
  // on.
  if (DragState != 4) return;             // every other block needs a held button
  auto mode = [](int16_t m) { return EditMode == m; };
  if (mode(ModeMapRectangle)) MapRectDrag(e, x, y);  // 2
  if (mode(ModeSelectLine) || mode(ModeSelectColumn) || mode(ModeSelectEdge) || mode(ModeSelectControlLine))
    PickBoxDrag(e, x, y);                                          // 3
  if (mode(ModeEditLinePoints)) LinePointsDrag(e);                 // 4
  if (mode(ModeZoomIn) || mode(ModeZoomOut)) ZoomBoxDrag(e, x, y); // 5
  if (mode(ModeEditColumn)) ColumnPointsDrag(e);                   // 6
  if (mode(ModeEditCamera)) CameraDrag(e, x, y);                   // 7
  if (mode(ModeCreateCircle)) CircleDrag(v.id);                    // 8
  if (mode(ModeCreateSphere)) SphereDrag(v.id);
  if (mode(ModeCreateSquare)) SquareDrag(v.id);
  if (mode(ModeCreateCylinder)) CylinderDrag(v.id);
}

PressGuard::PressGuard() : got_(!g_pressRunning) {
  if (got_) g_pressRunning = true;
}

// Only the guard that got the press clears the flag. If a dropped press cleared it too, a third
// press could start while the first still runs.
PressGuard::~PressGuard() {
  if (got_) g_pressRunning = false;
}

void ShiftKeyDown(int16_t& /*keyCode*/, int16_t shift) {
  // Only bit 0 counts: a shift value of 3 sets ShiftHeld, while 2 leaves it as it was.
  if (shift & 1) ShiftHeld = 1;
}

void ShiftKeyUp(int16_t& /*keyCode*/, int16_t /*shift*/) { ShiftHeld = 0; }

}  // namespace selkirn
