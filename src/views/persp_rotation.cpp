/*
 * Handles the mouse over the perspective picture and the rotation buttons through the shared
 * EditMode, InputState and DragState. In idle mode a press opens a rubber-box drag (InputState 1,
 * DragState 4), moves redraw the box and cross, and a release closes it. In rotation mode a move
 * needs no button: it changes one object angle and calls RedrawPerspView, which builds its
 * projection from the angles. Box and cross are erased by drawing them again with the XOR pen, so
 * this must happen before their old coordinates are overwritten.
 */
#include "views/persp_rotation.h"

#include <cmath>

#include "creation/line_creation.h"
#include "creation/creation_state.h"
#include "editing/typed_numbers.h"
#include "model/state.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/state_reset.h"
#include "platform/text.h"
#include "views/form1.h"
#include "views/mode_arming.h"
#include "views/view_state.h"
#include "views/persp.h"
#include "views/view_buttons.h"

namespace selkirn {

float ObjectRotationX = 0, ObjectRotationY = 0, ObjectRotationZ = 0;
int16_t PerspRotationAxis = 0;
float RedrawCrossXPersp = 0, RedrawCrossYPersp = 0;

namespace {

constexpr const char* kRotationNotNumber = "回転角度が数値でないので中止";

// The mouse at the previous rotation step, whole pixels.
int16_t PerspDragPrevX = 0, PerspDragPrevY = 0;
SELKIRN_STATE(ObjectRotationX, ObjectRotationY, ObjectRotationZ, PerspRotationAxis, RedrawCrossXPersp,
              RedrawCrossYPersp, PerspDragPrevX, PerspDragPrevY);

bool Rotating() { return InputState == 7 && EditMode == ModeRotatePerspective; }

void DrawCross(platform::PictureBox& picture, float x, float y) {
  const float h = CrossHalfSize;
  const platform::Color green = platform::RGB(0, 255, 0);
  picture.Line(x - h, y, x + h, y, green);
  picture.Line(x, y - h, x, y + h, green);
}

void DrawBox(platform::PictureBox& picture, float x2, float y2) {
  if (x2 == RedrawCrossXPersp && y2 == RedrawCrossYPersp) return;  // a box of no size was never drawn
  picture.Box(RedrawCrossXPersp, RedrawCrossYPersp, x2, y2, platform::RGB(0, 255, 0), false);
}

void Press(int16_t button, int16_t, float x, float y) {
  CursorXPersp = x, CursorYPersp = y;
  DragState = 4;
  if (EditMode == ModeIdle) InputState = 1;
  LastButton = button == platform::LeftButton ? 1 : 2;
  platform::PictureBox& picture = Form1.Picture4;
  picture.DrawMode = platform::DrawXorPen;
  DrawCross(picture, ClickCrossXPersp, ClickCrossYPersp);
  DrawCross(picture, CursorXPersp, CursorYPersp);
  // Cross and box corner both start at the press point. After a press at (100, 80), a first move
  // to (130, 90) therefore finds no old box to erase and draws one between the two points.
  RedrawCrossXPersp = ClickCrossXPersp = x;
  RedrawCrossYPersp = ClickCrossYPersp = y;
  const bool right = button == platform::RightButton;
  if (EditMode == ModeCreatePolygon && right) {  // the last click's model point joins the polygon
    LineLastPointX = CursorModelX, LineLastPointY = CursorModelY, LineLastPointZ = CursorModelZ;
    AddLinePointTop();
  }
  // The idle test above has already run, so this press opens no box drag: InputState stays 7 and
  // the release returns early.
  if (InputState == 7 && right && EditMode == ModeRotatePerspective) EditMode = ModeIdle;
}

void Move(int16_t, int16_t, float x, float y) {
  // StartRotationDisplay leaves InputState alone, so the first move sets it.
  if (EditMode == ModeRotatePerspective) InputState = 7;
  if (Form1.MousePointer() == platform::PointerSizeAll) Form1.SetMousePointer(platform::PointerDefault);
  platform::PictureBox& picture = Form1.Picture4;
  if (InputState == 1 && DragState == 4) {  // feedback only: nothing is picked by it
    picture.DrawMode = platform::DrawXorPen;
    DrawBox(picture, CursorXPersp, CursorYPersp);
    DrawBox(picture, x, y);
    CursorXPersp = x, CursorYPersp = y;
    DrawCross(picture, ClickCrossXPersp, ClickCrossYPersp);
    DrawCross(picture, CursorXPersp, CursorYPersp);
    ClickCrossXPersp = CursorXPersp, ClickCrossYPersp = CursorYPersp;
  }
  if (!Rotating()) return;
  // The step grows with the distance from the picture's left and top edges.
  if (PerspRotationAxis == 0) {
    // With RedrawCrossXPersp 100 and x 200 the step is 30 degrees: subtracted when x has grown
    // since the last step, added when it has shrunk or stayed the same.
    const float d = (x + RedrawCrossXPersp) / 10;
    ObjectRotationY = ObjectRotationY + (x - PerspDragPrevX > 0 ? -d : d);
  } else {
    const float d = (y + ClickCrossYPersp) / 10;
    ObjectRotationX = ObjectRotationX + (y - PerspDragPrevY > 0 ? -d : d);
  }
  // Both coordinates are kept whichever axis is in use, so a change of axis compares with the
  // latest position.
  PerspDragPrevX = int16_t(std::nearbyint(x));
  PerspDragPrevY = int16_t(std::nearbyint(y));
  RedrawPerspView();
}

void Release(int16_t, int16_t, float x, float y) {
  if (InputState != 1 || DragState != 4) return;
  DragState = 0;
  InputState = 0;
  platform::PictureBox& picture = Form1.Picture4;
  picture.DrawMode = platform::DrawXorPen;
  // The last box ended at the cursor of the last move, not at x, y, and must go before its fixed
  // corner changes.
  DrawBox(picture, CursorXPersp, CursorYPersp);
  RedrawCrossXPersp = x, RedrawCrossYPersp = y;
}

}  // namespace

void StartRotationDisplay() {
  ClearArmedModeMarks();
  RedrawPerspView();
  EditMode = ModeRotatePerspective;
}

void StopRotationDisplay() {
  ClearArmedModeMarks();
  EditMode = ModeIdle;
  InputState = 1;
  ShowStatus("３次元立体図（パース）の回転を止める");
}

// EditMode is untouched, so a running display carries on from zero at the next move.
void ResetRotationDisplay() {
  PerspDragAngleX = PerspDragAngleY = PerspDragAngleZ = 0;
  ObjectRotationX = ObjectRotationY = ObjectRotationZ = 0;
  RedrawPerspView();
}

void SetObjectRotationFromBoxes() {
  // All three boxes are read before anything changes.
  const auto typed = TypedNumbers({&Form1.Text11, &Form1.Text19, &Form1.Text20}, kRotationNotNumber);
  if (!typed) return;
  if (ViewZoom == 0) ViewZoom = 1;
  ObjectRotationX = float((*typed)[0]);
  ObjectRotationY = float((*typed)[1]);
  ObjectRotationZ = float((*typed)[2]);
  RedrawPerspView();
}

void WirePerspectiveMouse() {
  platform::PictureBox& persp = Form1.Picture4;
  persp.MouseDown = LeftAndRightOnly(Press);
  // Not wrapped like the other two, since rotation follows moves with no button down.
  persp.MouseMove = Move;
  persp.MouseUp = LeftAndRightOnly(Release);
}

}  // namespace selkirn
