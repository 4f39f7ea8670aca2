// The state of the orthographic views' mouse edits: what one press, move or
// release leaves for the next. The front and side views' handlers share
// these with the top view; each view has its own set of the per-view pixel
// values (…Top, …Front, …Side), bundled in ViewEditState.
//
// Units: pixels of the view picture (x right, y down) unless said otherwise;
// model values in model units.
#pragma once
#include <cstdint>

#include "creation/creation_state.h"
#include "interaction/pivot_drag_state.h"
#include "platform/table.h"
#include "views/view_mapping.h"
#include "views/view_state.h"

namespace selkirn {

//-----------------------------------------------------------------------------
// Shared by all views
//-----------------------------------------------------------------------------

// LastButton and LineLastPointX/Y/Z, which the line creation reads too, are
// in creation/creation_state.h.
extern int16_t ShiftHeld;   // 1 after a key press with Shift down, 0 after any key release
extern float FlyLookAtX, FlyLookAtY, FlyLookAtZ;  // look-at point of the fly-through; a press sets the two axes its view shows
extern int16_t LinePickView;          // view of the last line pick (the mirror copy reads it)

// Three-click edits: distances from the pivot (double, pixels) and the
// preview's factor and angles (degrees; the top view uses (0, a, 0)).
extern double PivotReferenceDistance, PivotCurrentDistance;
extern double PivotScaleFactor;
extern float PivotRotationX, PivotRotationY, PivotRotationZ;
// Centre of the object and node transforms: the first right click's model point.
extern float NodeCentreX, NodeCentreY, NodeCentreZ;
// Model point of the last preview click of an object copy or a pivot scale.
extern float PreviewClickX, PreviewClickY, PreviewClickZ;

//-----------------------------------------------------------------------------
// Per view
//-----------------------------------------------------------------------------

extern float DragStartXTop, DragStartYTop;  // press position: fixed corner of a zoom box
extern float DragLastXTop, DragLastYTop;    // last position of a zoom or camera drag
extern float LastClickXTop, LastClickYTop;  // base point, then the last left click of a two-click edit
extern float DragStartXFront, DragStartYFront, DragLastXFront, DragLastYFront;
extern float LastClickXFront, LastClickYFront;
extern float DragStartXSide, DragStartYSide, DragLastXSide, DragLastYSide;
extern float LastClickXSide, LastClickYSide;

// One view's edit state by reference, and its mapping: the blocks of the
// mouse handlers take it so that the front and side views can run them with
// their own pixels and axes.
struct ViewEditState {
  const ViewDescriptor& view;
  float& cursorX;  // Cursor<View>: last press, or the mouse while dragging
  float& cursorY;
  float& clickCrossX;  // ClickCross<View>: where the green cross stands
  float& clickCrossY;
  float& anchorX;  // RedrawCross<View>: fixed corner of the rubber box
  float& anchorY;
  float& dragStartX;
  float& dragStartY;
  float& dragLastX;
  float& dragLastY;
  float& basePointX;  // pivot or base point of a click edit
  float& basePointY;
  float& lastClickX;
  float& lastClickY;
  PivotDrag& objectDrag;  // reference and target point of a pivot edit
  RubberBox& rubberBox;
  platform::Table<ScreenPoint, 5>& rubberCorners;

  // The model coordinates, on the two axes the view shows, of a pixel of the
  // picture (no row position: an absolute model point).
  float ModelAcross(float x) const;
  float ModelDown(float y) const;
};

// ViewPanX, ViewPanY or ViewPanZ: the pan of model axis 0, 1 or 2.
float& ViewPanOn(int8_t axis);

// The edit state of each view.
ViewEditState& TopEdit();
ViewEditState& FrontEdit();
ViewEditState& SideEdit();

}  // namespace selkirn
