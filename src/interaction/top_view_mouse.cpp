// The top view's mouse and key handlers.
//
// Index:
//   [SECTION] Crosses and boxes
//   [SECTION] Press: frame and blocks A 1-51
//   [SECTION] Move: frame and blocks B 1-14
//   [SECTION] Release: blocks C 1-8
//   [SECTION] Keys and wiring
//
// The blocks are tried in a fixed order, each when its mode test holds at
// the moment it is reached. A block that ends its operation sets EditMode
// to 0, so no later block of the same event runs; the order is behaviour,
// hence plain ordered tests and not a switch.
#include "interaction/top_view_mouse.h"

#include "creation/line_creation.h"
#include "creation/shape_templates.h"
#include "creation/solid_placement.h"
#include "creation/sweeps.h"
#include "interaction/top_view_blocks.h"
#include "interaction/top_view_crosses.h"
#include "interaction/view_event_frames.h"
#include "interaction/view_press_blocks.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "views/form1.h"

namespace selkirn {

//-----------------------------------------------------------------------------
// [SECTION] Crosses and boxes
//-----------------------------------------------------------------------------

void DrawGreenCross(platform::PictureBox& picture, float x, float y) {
  const float h = CrossHalfSize;
  const platform::Color green = platform::RGB(0, 255, 0);
  picture.Line(x - h, y, x + h, y, green);
  picture.Line(x, y - h, x, y + h, green);
}

// A box of no size is not drawn: the first move of a drag erases the box
// from the press point to itself, which was never drawn.
void DrawGreenBox(platform::PictureBox& picture, float x1, float y1, float x2, float y2) {
  if (x1 == x2 && y1 == y2) return;
  picture.Box(x1, y1, x2, y2, platform::RGB(0, 255, 0), false);
}

void MoveClickCross(ViewEditState& e, float x, float y) {
  platform::PictureBox& picture = e.view.Picture();
  DrawGreenCross(picture, e.clickCrossX, e.clickCrossY);
  DrawGreenCross(picture, x, y);
  e.clickCrossX = x;
  e.clickCrossY = y;
}

void MoveRubberBox(ViewEditState& e, float x, float y) {
  platform::PictureBox& picture = e.view.Picture();
  picture.DrawMode = platform::DrawXorPen;
  DrawGreenBox(picture, e.anchorX, e.anchorY, e.cursorX, e.cursorY);
  DrawGreenBox(picture, e.anchorX, e.anchorY, x, y);
  e.cursorX = x;
  e.cursorY = y;
  MoveClickCross(e, x, y);
}

namespace {

// Modes that only the top view's handlers name.
constexpr int16_t kSweepBodyMode = 49;      // "掃引体"

bool IsAnyOf(int16_t mode, std::initializer_list<int16_t> modes) {
  for (int16_t m : modes)
    if (mode == m) return true;
  return false;
}

//-----------------------------------------------------------------------------
// [SECTION] Press: frame and blocks A 1-51
//-----------------------------------------------------------------------------

void PressBlocks(ViewEditState& e, int16_t button, float x, float y) {
  const bool right = button == platform::RightButton;
  const bool left = button == platform::LeftButton;
  auto mode = [](int16_t m) { return EditMode == m; };

  if (mode(ModeMapRectangle) && left) MapRectPickCorner(e, x, y);                    // A 1
  if (mode(ModeMapRectangle) && right) MapRectStore(e);                              // A 2
  if (mode(ModeCopyElement) && right) ElementCopyRightPress(e, x, y);  // A 3
  if (mode(ModeCopyElement) && left) ElementCopyLeftPress(e, x, y);    // A 4
  // The object and node modes share one right and one left entry per
  // family; they keep their own places in the order below.
  if (mode(ModeCopyObject) && right) ObjectEditRightPress(e, x, y);    // A 5
  if (mode(ModeCopyObject) && left) ObjectEditLeftPress(e, x, y);      // A 6
  if (mode(ModeScaleElement) && right) ElementScaleRightPress(e, x, y);  // A 7
  if (mode(ModeScaleElement) && left) ElementScaleLeftPress(e, x, y);    // A 8
  if (mode(ModeScaleObject) && right) ObjectEditRightPress(e, x, y);   // A 9
  if (mode(ModeScaleObject) && left) ObjectEditLeftPress(e, x, y);     // A 10
  if (mode(ModeScaleNode) && right) NodeEditRightPress(e, x, y);       // A 11
  if (mode(ModeScaleNode) && left) NodeEditLeftPress(e, x, y);         // A 12
  if (mode(ModeRotateNode) && right) NodeEditRightPress(e, x, y);      // A 13
  if (mode(ModeRotateNode) && left) NodeEditLeftPress(e, x, y);        // A 14
  if (mode(ModeMoveElement) && right) ElementMoveRightPress(e, x, y);  // A 15
  if (mode(ModeMoveElement) && left) ElementMoveLeftPress(e, x, y);    // A 16
  if (mode(ModePlaceObject) && right) ObjectEditRightPress(e, x, y);   // A 17
  if (mode(ModePlaceObject) && left) ObjectEditLeftPress(e, x, y);     // A 18
  if (mode(ModeMoveObject) && right) ObjectEditRightPress(e, x, y);    // A 19
  if (mode(ModeMoveObject) && left) ObjectEditLeftPress(e, x, y);      // A 20
  if (mode(ModeMoveNode) && right) NodeEditRightPress(e, x, y);        // A 21
  if (mode(ModeMoveNode) && left) NodeEditLeftPress(e, x, y);          // A 22
  if (mode(ModeCopyNode) && right) NodeEditRightPress(e, x, y);        // A 23
  if (mode(ModeCopyNode) && left) NodeEditLeftPress(e, x, y);          // A 24
  if (mode(ModeRotateElement) && right) ElementRotateRightPress(e, x, y);  // A 25
  if (mode(ModeRotateElement) && left) ElementRotateLeftPress(e, x, y);    // A 26
  if (mode(ModeRotateObject) && right) ObjectEditRightPress(e, x, y);  // A 27
  if (mode(ModeRotateObject) && left) ObjectEditLeftPress(e, x, y);    // A 28
  if (mode(ModeEditLinePoints) && right) LinePointsCommit(e);          // A 29
  if (mode(ModeEditLinePoints) && left) LinePointsPickOrPlace(e, x, y);  // A 30
  if (mode(ModeEditColumn) && right) ColumnPointsCommit(e);            // A 31
  if (mode(ModeEditColumn) && left) ColumnPointsPickOrPlace(e, x, y);  // A 32
  if (mode(ModeCreatePolygon) && right) AddLinePointTop();             // A 33
  if (mode(ModeCreatePolygon) && left) DrawRubberSegmentTop();         // A 34
  if (mode(ModeCreatePolyline) && right) AddLinePointTop();            // A 35
  if (mode(ModeCreatePolyline) && left) DrawRubberSegmentTop();        // A 36
  if (mode(ModeEditCamera) && left) CameraPickHandle(e, x, y);         // A 37
  if (mode(ModeEditCamera) && right) CameraSymbolOff(e);                // A 38
  if (mode(ModeCreateCircle)) CirclePressTop(button, x, y);            // A 39
  // A 40, 41 (modes 24, 36): never set, never reached.
  if (mode(ModeCreateSphere)) SpherePressTop(button, x, y);            // A 42
  // A 43 (mode 32): never set.
  if (mode(ModeCreateSquare)) SquarePressTop(button, x, y);            // A 44
  // A 45, 46 (modes 31, 35): never set.
  if (mode(ModeCreateCylinder)) CylinderPressTop(button, x, y);        // A 47
  // A 48: the press's changes become an undo step when the action ends.
  if (mode(kSweepBodyMode) && right && !SweepBodyPressTop(x, y)) return;           // A 49: the one early exit
  if (mode(ModeMoveClone) && right) CloneStorePlacement(e);                       // A 50
  if (mode(ModeMoveClone) && left) CloneMoveMarker(e, x, y);                      // A 51
}

void TopViewMouseDown(int16_t button, int16_t /*shift*/, float x, float y) {
  const PressGuard press;
  if (!press.Got()) return;
  ViewEditState& e = TopEdit();
  PressFrame(e, button, x, y);
  PressBlocks(e, button, x, y);
}

//-----------------------------------------------------------------------------
// [SECTION] Move: frame and blocks B 1-14
//-----------------------------------------------------------------------------

void TopViewMouseMove(int16_t /*button*/, int16_t /*shift*/, float x, float y) {
  ViewEditState& e = TopEdit();
  if (ViewZoom == 0) ViewZoom = 1;
  CursorModelX = e.ModelAcross(x);
  CursorModelZ = e.ModelDown(y);
  Form1.Text14.SetText(platform::SingleToText(CursorModelX));
  Form1.Text16.SetText(platform::SingleToText(CursorModelZ));

  if (IdleDrag()) {  // rubber box, the crosses follow
    MoveRubberBox(e, x, y);
    FollowInOtherViews(e, true);
  }
  if (DragState != 4) return;  // every move block needs a held button
  auto mode = [](int16_t m) { return EditMode == m; };
  if (mode(ModeMapRectangle)) MapRectDrag(e, x, y);                                                      // B 1
  if (IsAnyOf(EditMode, {ModeSelectLine, ModeSelectColumn, ModeSelectEdge, ModeSelectControlLine}))
    PickBoxDrag(e, x, y);                                                                  // B 2
  if (mode(ModeEditLinePoints)) LinePointsDrag(e);                                         // B 3
  if (mode(ModeEditColumn)) ColumnPointsDrag(e);                                           // B 4
  if (mode(ModeZoomIn) || mode(ModeZoomOut)) ZoomBoxDrag(e, x, y);                         // B 5
  if (mode(ModeEditCamera)) CameraDrag(e, x, y);                                           // B 6
  if (mode(ModeCreateCircle)) CircleDragTop();                                             // B 7
  // B 8, 9 (modes 24, 36): never set.
  if (mode(ModeCreateSphere)) SphereDragTop();                                             // B 10
  // B 11 (mode 32): never set.
  if (mode(ModeCreateSquare)) SquareDragTop();                                             // B 12
  // B 13 (mode 31): never set.
  if (mode(ModeCreateCylinder)) CylinderDragTop();                                         // B 14
}

//-----------------------------------------------------------------------------
// [SECTION] Release: blocks C 1-8
//-----------------------------------------------------------------------------

void TopViewMouseUp(int16_t /*button*/, int16_t /*shift*/, float x, float y) { ReleaseBlocks(TopEdit(), x, y); }

//-----------------------------------------------------------------------------
// [SECTION] Keys and wiring
//-----------------------------------------------------------------------------

}  // namespace

void WireTopViewMouse() {
  WireViewPicture(Form1.Picture1, TopViewMouseDown, TopViewMouseMove, TopViewMouseUp);
  Form1.Picture1.GotFocus = [] {};
}

}  // namespace selkirn
