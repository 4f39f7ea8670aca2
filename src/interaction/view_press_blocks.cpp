/*
 * Carries a mouse press from a view's picture to the edit that belongs to the current mode. The
 * press runner takes a guard, runs the prologue and calls the block function it was handed. The
 * block functions here compare EditMode and the button line by line and call the handlers that
 * match, passing most of them the pressed view's state.
 */
#include "interaction/view_press_blocks.h"

#include <utility>

#include "creation/line_creation.h"
#include "creation/shape_templates.h"
#include "interaction/top_view_blocks.h"
#include "interaction/view_event_frames.h"
#include "model/state.h"
#include "platform/controls.h"
#include "views/view_buttons.h"

namespace selkirn {
namespace {

// EditMode is read anew at each call, so the order of the tests counts: if LinePointsCommit
// switched to ModeEditColumn, the same right press would go on to ColumnPointsCommit.
bool Mode(int16_t m) { return EditMode == m; }

}  // namespace

void RunViewPress(ViewEditState& e, PressBlocksFn blocks, int16_t button, float x, float y) {
  // Held until the function returns, so it covers the blocks as well. A press that does not get it
  // leaves before PressFrame and does not disturb the cursor and drag state of the running one.
  const PressGuard press;
  if (!press.Got()) return;
  PressFrame(e, button, x, y);
  blocks(e, button, x, y);
}

void WireViewPicture(platform::PictureBox& picture, platform::MouseHandler down, platform::MouseHandler move,
                     platform::MouseHandler up) {
  // Down and up pass through the same button filter, so a button dropped at the press is dropped
  // at the release too; moves are not filtered.
  picture.MouseDown = LeftAndRightOnly(std::move(down));
  picture.MouseMove = std::move(move);
  picture.MouseUp = LeftAndRightOnly(std::move(up));
  picture.KeyDown = ShiftKeyDown;
  picture.KeyUp = ShiftKeyUp;
  // The double click comes after the first press's down and up.
  picture.DblClick = [] { CloseLineInProgress(LineCloser::MainWindow); };
}

void PointEditPressBlocks(ViewEditState& e, int16_t button, float x, float y) {
  const bool right = button == platform::RightButton;
  const bool left = button == platform::LeftButton;
  if (Mode(ModeEditLinePoints) && right) LinePointsCommit(e);
  if (Mode(ModeEditLinePoints) && left) LinePointsPickOrPlace(e, x, y);
  if (Mode(ModeEditColumn) && right) ColumnPointsCommit(e);
  if (Mode(ModeEditColumn) && left) ColumnPointsPickOrPlace(e, x, y);
}

void ElementObjectNodePressBlocks(ViewEditState& e, int16_t button, float x, float y) {
  const bool right = button == platform::RightButton;
  const bool left = button == platform::LeftButton;
  if (Mode(ModeCopyElement) && right) ElementCopyRightPress(e, x, y);
  if (Mode(ModeCopyElement) && left) ElementCopyLeftPress(e, x, y);
  // The five object modes share this pair of handlers and the four node modes share another, with
  // no mode passed to them; each element mode has a pair of its own.
  if (Mode(ModeCopyObject) && right) ObjectEditRightPress(e, x, y);
  if (Mode(ModeCopyObject) && left) ObjectEditLeftPress(e, x, y);
  if (Mode(ModeCopyNode) && right) NodeEditRightPress(e, x, y);
  if (Mode(ModeCopyNode) && left) NodeEditLeftPress(e, x, y);
  if (Mode(ModeScaleElement) && right) ElementScaleRightPress(e, x, y);
  if (Mode(ModeScaleElement) && left) ElementScaleLeftPress(e, x, y);
  if (Mode(ModeScaleObject) && right) ObjectEditRightPress(e, x, y);
  if (Mode(ModeScaleObject) && left) ObjectEditLeftPress(e, x, y);
  if (Mode(ModeScaleNode) && right) NodeEditRightPress(e, x, y);
  if (Mode(ModeScaleNode) && left) NodeEditLeftPress(e, x, y);
  if (Mode(ModeRotateNode) && right) NodeEditRightPress(e, x, y);
  if (Mode(ModeRotateNode) && left) NodeEditLeftPress(e, x, y);
  if (Mode(ModeMoveElement) && right) ElementMoveRightPress(e, x, y);
  if (Mode(ModeMoveElement) && left) ElementMoveLeftPress(e, x, y);
  if (Mode(ModePlaceObject) && right) ObjectEditRightPress(e, x, y);
  if (Mode(ModePlaceObject) && left) ObjectEditLeftPress(e, x, y);
  if (Mode(ModeMoveObject) && right) ObjectEditRightPress(e, x, y);
  if (Mode(ModeMoveObject) && left) ObjectEditLeftPress(e, x, y);
  if (Mode(ModeMoveNode) && right) NodeEditRightPress(e, x, y);
  if (Mode(ModeMoveNode) && left) NodeEditLeftPress(e, x, y);
  if (Mode(ModeRotateElement) && right) ElementRotateRightPress(e, x, y);
  if (Mode(ModeRotateElement) && left) ElementRotateLeftPress(e, x, y);
  if (Mode(ModeRotateObject) && right) ObjectEditRightPress(e, x, y);
  if (Mode(ModeRotateObject) && left) ObjectEditLeftPress(e, x, y);
}

void CameraTemplateUndoPressBlocks(const SolidPresses& view, ViewEditState& e, int16_t button, float x, float y) {
  const bool right = button == platform::RightButton;
  const bool left = button == platform::LeftButton;
  if (Mode(ModeEditCamera) && left) CameraPickHandle(e, x, y);
  if (Mode(ModeEditCamera) && right) CameraSymbolOff(e);
  // The template presses receive the button itself, untested here. Sphere and cylinder go through
  // the view's own pointers, which must be set before these modes can run.
  if (Mode(ModeCreateCircle)) CirclePress(view.view, button, x, y);
  if (Mode(ModeCreateSphere)) view.sphere(button, x, y);
  if (Mode(ModeCreateSquare)) SquarePress(view.view, button, x, y);
  if (Mode(ModeCreateCylinder)) view.cylinder(button, x, y);
}

}  // namespace selkirn
