/*
 * Holds the values one mouse event leaves for the next and ties them, view by view, to the mapping
 * from pixels to model units. TopEdit, FrontEdit and SideEdit each hand out one lasting bundle of
 * references, so a handler given a ViewEditState writes straight into that view's globals.
 * ModelAcross and ModelDown combine the bundle's view with the pan and zoom shared by all views;
 * ViewZoom must not be 0 when they run.
 */
#include "interaction/top_view_state.h"

#include "model/state.h"
#include "platform/state_reset.h"

namespace selkirn {

int16_t ShiftHeld = 0;
float FlyLookAtX = 0, FlyLookAtY = 0, FlyLookAtZ = 0;
int16_t LinePickView = 0;

double PivotReferenceDistance = 0, PivotCurrentDistance = 0;
double PivotScaleFactor = 1;
float PivotRotationX = 0, PivotRotationY = 0, PivotRotationZ = 0;
float NodeCentreX = 0, NodeCentreY = 0, NodeCentreZ = 0;
float PreviewClickX = 0, PreviewClickY = 0, PreviewClickZ = 0;

float DragStartXTop = 0, DragStartYTop = 0, DragLastXTop = 0, DragLastYTop = 0;
float LastClickXTop = 0, LastClickYTop = 0;
float DragStartXFront = 0, DragStartYFront = 0, DragLastXFront = 0, DragLastYFront = 0;
float LastClickXFront = 0, LastClickYFront = 0;
float DragStartXSide = 0, DragStartYSide = 0, DragLastXSide = 0, DragLastYSide = 0;
float LastClickXSide = 0, LastClickYSide = 0;
// Names each global defined above; a new one belongs in this list too, or it is left out of
// whatever is done with the rest.
SELKIRN_STATE(ShiftHeld, FlyLookAtX, FlyLookAtY, FlyLookAtZ, LinePickView, PivotReferenceDistance, PivotCurrentDistance,
              PivotScaleFactor, PivotRotationX, PivotRotationY, PivotRotationZ, NodeCentreX, NodeCentreY,
              NodeCentreZ, PreviewClickX, PreviewClickY, PreviewClickZ, DragStartXTop, DragStartYTop,
              DragLastXTop, DragLastYTop, LastClickXTop, LastClickYTop, DragStartXFront, DragStartYFront,
              DragLastXFront, DragLastYFront, LastClickXFront, LastClickYFront, DragStartXSide,
              DragStartYSide, DragLastXSide, DragLastYSide, LastClickXSide, LastClickYSide);

float& ViewPanOn(int8_t axis) { return axis == 0 ? ViewPanX : axis == 1 ? ViewPanY : ViewPanZ; }

// The inverse of the view mapping: sign * pixel - pan - sign * centre is the
// zoomed coordinate, in the top view (X - ViewPanX - cx) / ViewZoom.
float ViewEditState::ModelAcross(float x) const {
  // With sign 1, centre 200, pan 50 and zoom 2, pixel 300 gives (300 - 50 - 200) / 2 = 25; with
  // sign -1 it gives (-300 - 50 + 200) / 2 = -75. The pan does not take the view's sign.
  return (view.signX * x - ViewPanOn(view.axisX) - view.signX * view.centreX) / ViewZoom;
}

float ViewEditState::ModelDown(float y) const {
  return (view.signY * y - ViewPanOn(view.axisY) - view.signY * view.centreY) / ViewZoom;
}

ViewEditState& TopEdit() {
  // Built at the first call and kept. The order must follow ViewEditState's members: most are
  // float references, so two swapped names would still compile and send one value into the other's
  // place.
  static ViewEditState top{TopView(),     CursorXTop,    CursorYTop,     ClickCrossXTop, ClickCrossYTop,
                           RedrawCrossXTop, RedrawCrossYTop, DragStartXTop, DragStartYTop, DragLastXTop,
                           DragLastYTop,  BasePointXTop, BasePointYTop,  LastClickXTop,  LastClickYTop,
                           ObjectDragTop, RubberBoxTop,  RubberCornersTop};
  return top;
}

ViewEditState& FrontEdit() {
  static ViewEditState front{FrontView(),      CursorXFront,    CursorYFront,     ClickCrossXFront,
                             ClickCrossYFront, RedrawCrossXFront, RedrawCrossYFront, DragStartXFront,
                             DragStartYFront,  DragLastXFront,  DragLastYFront,   BasePointXFront,
                             BasePointYFront,  LastClickXFront, LastClickYFront,  ObjectDragFront,
                             RubberBoxFront,   RubberCornersFront};
  return front;
}

ViewEditState& SideEdit() {
  static ViewEditState side{SideView(),      CursorXSide,     CursorYSide,     ClickCrossXSide,
                            ClickCrossYSide, RedrawCrossXSide, RedrawCrossYSide, DragStartXSide,
                            DragStartYSide,  DragLastXSide,   DragLastYSide,   BasePointXSide,
                            BasePointYSide,  LastClickXSide,  LastClickYSide,  ObjectDragSide,
                            RubberBoxSide,   RubberCornersSide};
  return side;
}

}  // namespace selkirn
