// The front view's mouse and key handlers.
//
// Index:
//   [SECTION] Press: prologue and blocks 1-42
//   [SECTION] Move and release (the shared blocks), keys and wiring
//
// As in the top view, the blocks are tried in a fixed order, each when its
// mode test holds at the moment it is reached; a block that ends its
// operation sets EditMode to 0, so no later block of the same event runs.
#include "interaction/front_view_mouse.h"

#include "creation/line_creation.h"
#include "creation/shape_templates.h"
#include "creation/solid_placement.h"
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
namespace {

//-----------------------------------------------------------------------------
// [SECTION] Press: prologue and blocks 1-42
//-----------------------------------------------------------------------------

void PressBlocks(ViewEditState& e, int16_t button, float x, float y) {
  const bool right = button == platform::RightButton;
  const bool left = button == platform::LeftButton;
  auto mode = [](int16_t m) { return EditMode == m; };

  // The map rectangle's corner under a left press, for the drag.
  if (mode(ModeMapRectangle) && left) MapRectPickCorner(e, x, y);
  if (mode(ModeMapRectangle) && right) MapRectStore(e);                 // 1
  PointEditPressBlocks(e, button, x, y);                                // 2-5
  if (mode(ModeCreatePolyline) && right) AddLinePointFront();           // 6
  if (mode(ModeCreatePolyline) && left) DrawRubberSegmentFront();       // 7
  if (mode(ModeCreatePolygon) && right) AddLinePointFront();            // 8
  if (mode(ModeCreatePolygon) && left) DrawRubberSegmentFront();        // 9
  ElementObjectNodePressBlocks(e, button, x, y);                        // 10-35
  CameraTemplateUndoPressBlocks({OrthoView::Front, SpherePressFront, CylinderPressFront}, e, button, x, y);  // 36-42
}

void FrontViewMouseDown(int16_t button, int16_t /*shift*/, float x, float y) {
  RunViewPress(FrontEdit(), PressBlocks, button, x, y);
}

//-----------------------------------------------------------------------------
// [SECTION] Move and release (the shared blocks), keys and wiring
//-----------------------------------------------------------------------------

void FrontViewMouseMove(int16_t /*button*/, int16_t /*shift*/, float x, float y) { MoveBlocks(FrontEdit(), x, y); }

void FrontViewMouseUp(int16_t /*button*/, int16_t /*shift*/, float x, float y) { ReleaseBlocks(FrontEdit(), x, y); }

}  // namespace

void WireFrontViewMouse() {
  WireViewPicture(Form1.Picture2, FrontViewMouseDown, FrontViewMouseMove, FrontViewMouseUp);
}

}  // namespace selkirn
