// The side view's mouse and key handlers.
//
// The blocks are tried in the side view's own fixed order, each when its
// mode test holds at the moment it is reached; a block that ends its
// operation sets EditMode to 0, so no later block of the same event runs,
// and the undo re-snapshot (block 43) comes last. The move and the release
// are the front view's, by the side view's axes.
#include "interaction/side_view_mouse.h"

#include "creation/line_creation.h"
#include "creation/shape_templates.h"
#include "creation/solid_placement.h"
#include "interaction/top_view_blocks.h"
#include "interaction/view_event_frames.h"
#include "model/state.h"
#include "platform/controls.h"
#include "views/form1.h"

namespace selkirn {
namespace {

bool IsElementEdit(int16_t mode) {
  return mode == ModeEditLinePoints || mode == ModeRotateElement || mode == ModeMoveElement ||
         mode == ModeScaleElement;
}

void PressBlocks(ViewEditState& e, int16_t button, float x, float y) {
  const bool right = button == platform::RightButton;
  const bool left = button == platform::LeftButton;
  auto mode = [](int16_t m) { return EditMode == m; };

  if (mode(ModeMapRectangle) && left) MapRectPickCorner(e, x, y);        // 1
  if (mode(ModeMapRectangle) && right) MapRectStore(e);                  // 2
  if (mode(ModeCopyElement) && right) ElementCopyRightPress(e, x, y);    // 3
  if (mode(ModeCopyElement) && left) ElementCopyLeftPress(e, x, y);      // 4
  if (mode(ModeCopyObject) && right) ObjectEditRightPress(e, x, y);      // 5
  if (mode(ModeCopyObject) && left) ObjectEditLeftPress(e, x, y);        // 6
  if (mode(ModeCopyNode) && right) NodeEditRightPress(e, x, y);          // 7
  if (mode(ModeCopyNode) && left) NodeEditLeftPress(e, x, y);            // 8
  if (mode(ModeScaleElement) && right) ElementScaleRightPress(e, x, y);  // 9
  if (mode(ModeScaleElement) && left) ElementScaleLeftPress(e, x, y);    // 10
  if (mode(ModeScaleObject) && right) ObjectEditRightPress(e, x, y);     // 11
  if (mode(ModeScaleObject) && left) ObjectEditLeftPress(e, x, y);       // 12
  if (mode(ModeScaleNode) && right) NodeEditRightPress(e, x, y);         // 13
  if (mode(ModeScaleNode) && left) NodeEditLeftPress(e, x, y);           // 14
  if (mode(ModeRotateNode) && right) NodeEditRightPress(e, x, y);        // 15
  if (mode(ModeRotateNode) && left) NodeEditLeftPress(e, x, y);          // 16
  if (mode(ModeMoveElement) && right) ElementMoveRightPress(e, x, y);    // 17
  if (mode(ModeMoveElement) && left) ElementMoveLeftPress(e, x, y);      // 18
  if (mode(ModePlaceObject) && right) ObjectEditRightPress(e, x, y);     // 19
  if (mode(ModePlaceObject) && left) ObjectEditLeftPress(e, x, y);       // 20
  if (mode(ModeMoveObject) && right) ObjectEditRightPress(e, x, y);      // 21
  if (mode(ModeMoveObject) && left) ObjectEditLeftPress(e, x, y);        // 22
  if (mode(ModeMoveNode) && right) NodeEditRightPress(e, x, y);          // 23
  if (mode(ModeMoveNode) && left) NodeEditLeftPress(e, x, y);            // 24
  if (mode(ModeRotateElement) && right) ElementRotateRightPress(e, x, y);  // 25
  if (mode(ModeRotateElement) && left) ElementRotateLeftPress(e, x, y);    // 26
  if (mode(ModeRotateObject) && right) ObjectEditRightPress(e, x, y);    // 27
  if (mode(ModeRotateObject) && left) ObjectEditLeftPress(e, x, y);      // 28
  if (mode(ModeEditLinePoints) && right) LinePointsCommit(e);            // 29
  if (mode(ModeEditLinePoints) && left) LinePointsPickOrPlace(e, x, y);  // 30
  if (mode(ModeEditColumn) && right) ColumnPointsCommit(e);              // 31
  if (mode(ModeEditColumn) && left) ColumnPointsPickOrPlace(e, x, y);    // 32
  if (mode(ModeCreatePolygon) && right) AddLinePointSide();              // 33
  if (mode(ModeCreatePolygon) && left) DrawRubberSegmentSide();          // 34
  if (mode(ModeCreatePolyline) && right) AddLinePointSide();             // 35
  if (mode(ModeCreatePolyline) && left) DrawRubberSegmentSide();         // 36
  if (mode(ModeEditCamera) && left) CameraPickHandle(e, x, y);           // 37
  if (mode(ModeEditCamera) && right) CameraSymbolOff(e);                 // 38
  if (mode(ModeCreateCircle)) CirclePress(OrthoView::Side, button, x, y);  // 39
  if (mode(ModeCreateSphere)) SpherePressSide(button, x, y);             // 40
  if (mode(ModeCreateSquare)) SquarePress(OrthoView::Side, button, x, y);  // 41
  if (mode(ModeCreateCylinder)) CylinderPressSide(button, x, y);         // 42
  if (IsElementEdit(EditMode)) ElementUndoRetake();                      // 43
}

void SideViewMouseDown(int16_t button, int16_t /*shift*/, float x, float y) {
  const PressGuard press;
  if (!press.Got()) return;
  ViewEditState& e = SideEdit();
  PressFrame(e, button, x, y);
  PressBlocks(e, button, x, y);
}

// The four-arrow pointer of a layout drag that ended over the side view
// goes back to the default one.
void SideViewMouseMove(int16_t /*button*/, int16_t /*shift*/, float x, float y) {
  if (Form1.MousePointer() == platform::PointerSizeAll) Form1.SetMousePointer(platform::PointerDefault);
  MoveBlocks(SideEdit(), x, y);
}

void SideViewMouseUp(int16_t /*button*/, int16_t /*shift*/, float x, float y) { ReleaseBlocks(SideEdit(), x, y); }

// A right double click closes the line or polygon under construction.
void SideViewDblClick() { CloseLineInProgress(LineCloser::MainWindow); }

}  // namespace

void WireSideViewMouse() {
  platform::PictureBox& side = Form1.Picture3;
  side.MouseDown = SideViewMouseDown;
  side.MouseMove = SideViewMouseMove;
  side.MouseUp = SideViewMouseUp;
  side.KeyDown = ShiftKeyDown;
  side.KeyUp = ShiftKeyUp;
  side.DblClick = SideViewDblClick;
}

}  // namespace selkirn
