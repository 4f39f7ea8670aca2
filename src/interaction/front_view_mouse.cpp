// The front view's mouse and key handlers.
//
// Index:
//   [SECTION] Press: prologue and blocks 1-42
//   [SECTION] Move (the shared blocks)
//   [SECTION] Release, double click, keys and wiring
//
// As in the top view, the blocks are tried in a fixed order, each when its
// mode test holds at the moment it is reached; a block that ends its
// operation sets EditMode to 0, so no later block of the same event runs,
// and the undo re-snapshot (block 42) comes last.
#include "interaction/front_view_mouse.h"

#include "creation/line_creation.h"
#include "creation/shape_templates.h"
#include "creation/solid_placement.h"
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

//-----------------------------------------------------------------------------
// [SECTION] Press: prologue and blocks 1-42
//-----------------------------------------------------------------------------

bool IsElementEdit(int16_t mode) {
  return mode == ModeEditLinePoints || mode == ModeRotateElement || mode == ModeMoveElement ||
         mode == ModeScaleElement;
}

void PressBlocks(ViewEditState& e, int16_t button, float x, float y) {
  const bool right = button == platform::RightButton;
  const bool left = button == platform::LeftButton;
  auto mode = [](int16_t m) { return EditMode == m; };

  if (mode(ModeMapRectangle) && right) MapRectStore(e);                 // 1
  if (mode(ModeEditLinePoints) && right) LinePointsCommit(e);           // 2
  if (mode(ModeEditLinePoints) && left) LinePointsPickOrPlace(e, x, y); // 3
  if (mode(ModeEditColumn) && right) ColumnPointsCommit(e);             // 4
  if (mode(ModeEditColumn) && left) ColumnPointsPickOrPlace(e, x, y);   // 5
  if (mode(ModeCreatePolyline) && right) AddLinePointFront();           // 6
  if (mode(ModeCreatePolyline) && left) DrawRubberSegmentFront();       // 7
  if (mode(ModeCreatePolygon) && right) AddLinePointFront();            // 8
  if (mode(ModeCreatePolygon) && left) DrawRubberSegmentFront();        // 9
  if (mode(ModeCopyElement) && right) ElementCopyRightPress(e, x, y);   // 10
  if (mode(ModeCopyElement) && left) ElementCopyLeftPress(e, x, y);     // 11
  if (mode(ModeCopyObject) && right) ObjectEditRightPress(e, x, y);     // 12
  if (mode(ModeCopyObject) && left) ObjectEditLeftPress(e, x, y);       // 13
  if (mode(ModeCopyNode) && right) NodeEditRightPress(e, x, y);         // 14
  if (mode(ModeCopyNode) && left) NodeEditLeftPress(e, x, y);           // 15
  if (mode(ModeScaleElement) && right) ElementScaleRightPress(e, x, y); // 16
  if (mode(ModeScaleElement) && left) ElementScaleLeftPress(e, x, y);   // 17
  if (mode(ModeScaleObject) && right) ObjectEditRightPress(e, x, y);    // 18
  if (mode(ModeScaleObject) && left) ObjectEditLeftPress(e, x, y);      // 19
  if (mode(ModeScaleNode) && right) NodeEditRightPress(e, x, y);        // 20
  if (mode(ModeScaleNode) && left) NodeEditLeftPress(e, x, y);          // 21
  if (mode(ModeRotateNode) && right) NodeEditRightPress(e, x, y);       // 22
  if (mode(ModeRotateNode) && left) NodeEditLeftPress(e, x, y);         // 23
  if (mode(ModeMoveElement) && right) ElementMoveRightPress(e, x, y);   // 24
  if (mode(ModeMoveElement) && left) ElementMoveLeftPress(e, x, y);     // 25
  if (mode(ModePlaceObject) && right) ObjectEditRightPress(e, x, y);    // 26
  if (mode(ModePlaceObject) && left) ObjectEditLeftPress(e, x, y);      // 27
  if (mode(ModeMoveObject) && right) ObjectEditRightPress(e, x, y);     // 28
  if (mode(ModeMoveObject) && left) ObjectEditLeftPress(e, x, y);       // 29
  if (mode(ModeMoveNode) && right) NodeEditRightPress(e, x, y);         // 30
  if (mode(ModeMoveNode) && left) NodeEditLeftPress(e, x, y);           // 31
  if (mode(ModeRotateElement) && right) ElementRotateRightPress(e, x, y);  // 32
  if (mode(ModeRotateElement) && left) ElementRotateLeftPress(e, x, y);    // 33
  if (mode(ModeRotateObject) && right) ObjectEditRightPress(e, x, y);   // 34
  if (mode(ModeRotateObject) && left) ObjectEditLeftPress(e, x, y);     // 35
  if (mode(ModeEditCamera) && left) CameraPickHandle(e, x, y);          // 36
  if (mode(ModeEditCamera) && right) CameraSymbolOff(e);                // 37
  if (mode(ModeCreateCircle)) CirclePress(OrthoView::Front, button, x, y);  // 38
  if (mode(ModeCreateSphere)) SpherePressFront(button, x, y);           // 39
  if (mode(ModeCreateSquare)) SquarePress(OrthoView::Front, button, x, y);  // 40
  if (mode(ModeCreateCylinder)) CylinderPressFront(button, x, y);       // 41
  if (IsElementEdit(EditMode)) ElementUndoRetake();                     // 42
}

void FrontViewMouseDown(int16_t button, int16_t /*shift*/, float x, float y) {
  const PressGuard press;
  if (!press.Got()) return;
  ViewEditState& e = FrontEdit();
  PressFrame(e, button, x, y);
  // The map rectangle's corner under a left press, for the drag.
  if (EditMode == ModeMapRectangle && button == platform::LeftButton) MapRectPickCorner(e, x, y);
  PressBlocks(e, button, x, y);
}

//-----------------------------------------------------------------------------
// [SECTION] Move (the shared blocks)
//-----------------------------------------------------------------------------

void FrontViewMouseMove(int16_t /*button*/, int16_t /*shift*/, float x, float y) { MoveBlocks(FrontEdit(), x, y); }

//-----------------------------------------------------------------------------
// [SECTION] Release, double click, keys and wiring
//-----------------------------------------------------------------------------

void FrontViewMouseUp(int16_t /*button*/, int16_t /*shift*/, float x, float y) { ReleaseBlocks(FrontEdit(), x, y); }

// The double click comes after the first press's down and up: a right one
// closes the line or polygon under construction.
void FrontViewDblClick() { CloseLineInProgress(LineCloser::MainWindow); }

}  // namespace

void WireFrontViewMouse() {
  platform::PictureBox& front = Form1.Picture2;
  front.MouseDown = FrontViewMouseDown;
  front.MouseMove = FrontViewMouseMove;
  front.MouseUp = FrontViewMouseUp;
  front.KeyDown = ShiftKeyDown;
  front.KeyUp = ShiftKeyUp;
  front.DblClick = FrontViewDblClick;
}

}  // namespace selkirn
