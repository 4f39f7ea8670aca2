// The side view's mouse and key handlers.
//
// The blocks are tried in the side view's own fixed order, each when its
// mode test holds at the moment it is reached; a block that ends its
// operation sets EditMode to 0, so no later block of the same event runs.
// The move and the release
// are the front view's, by the side view's axes.
#include "interaction/side_view_mouse.h"

#include "creation/line_creation.h"
#include "creation/shape_templates.h"
#include "creation/solid_placement.h"
#include "interaction/top_view_blocks.h"
#include "interaction/view_event_frames.h"
#include "interaction/view_press_blocks.h"
#include "model/state.h"
#include "platform/controls.h"
#include "views/form1.h"

namespace selkirn {
namespace {

void PressBlocks(ViewEditState& e, int16_t button, float x, float y) {
  const bool right = button == platform::RightButton;
  const bool left = button == platform::LeftButton;
  auto mode = [](int16_t m) { return EditMode == m; };

  if (mode(ModeMapRectangle) && left) MapRectPickCorner(e, x, y);        // 1
  if (mode(ModeMapRectangle) && right) MapRectStore(e);                  // 2
  ElementObjectNodePressBlocks(e, button, x, y);                         // 3-28
  PointEditPressBlocks(e, button, x, y);                                 // 29-32
  if (mode(ModeCreatePolygon) && right) AddLinePointSide();              // 33
  if (mode(ModeCreatePolygon) && left) DrawRubberSegmentSide();          // 34
  if (mode(ModeCreatePolyline) && right) AddLinePointSide();             // 35
  if (mode(ModeCreatePolyline) && left) DrawRubberSegmentSide();         // 36
  CameraTemplateUndoPressBlocks({OrthoView::Side, SpherePressSide, CylinderPressSide}, e, button, x, y);  // 37-43
}

void SideViewMouseDown(int16_t button, int16_t /*shift*/, float x, float y) {
  RunViewPress(SideEdit(), PressBlocks, button, x, y);
}

// The four-arrow pointer of a layout drag that ended over the side view
// goes back to the default one.
void SideViewMouseMove(int16_t /*button*/, int16_t /*shift*/, float x, float y) {
  if (Form1.MousePointer() == platform::PointerSizeAll) Form1.SetMousePointer(platform::PointerDefault);
  MoveBlocks(SideEdit(), x, y);
}

void SideViewMouseUp(int16_t /*button*/, int16_t /*shift*/, float x, float y) { ReleaseBlocks(SideEdit(), x, y); }

}  // namespace

void WireSideViewMouse() { WireViewPicture(Form1.Picture3, SideViewMouseDown, SideViewMouseMove, SideViewMouseUp); }

}  // namespace selkirn
