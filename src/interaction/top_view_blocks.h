// The mode blocks of the orthographic views' mouse handlers, by mode. The
// top view's handlers (top_view_mouse.cpp) try them in their fixed order;
// each takes the view's edit state, so that the front and side views can run
// the same blocks with their own pixels and axes. x, y are the event's
// position in pixels of the view picture.
//
// Index:
//   Two- and three-click steps      (top_view_click_steps.cpp)
//   Picks and zoom boxes            (top_view_picks.cpp)
//   Point and column drags          (top_view_point_drags.cpp)
//   Element edits 7-10              (top_view_element_edits.cpp)
//   Map rectangle, mode 20          (top_view_map_rect.cpp)
//   Object and node edits           (top_view_object_edits.cpp)
//   Camera symbol, mode 15          (top_view_camera.cpp)
//   Clone re-placement, mode 50     (top_view_clone.cpp)
#pragma once
#include <cstdint>

#include "interaction/top_view_state.h"

namespace selkirn {

//-----------------------------------------------------------------------------
// Two- and three-click steps, shared by the element, object and node edits
//-----------------------------------------------------------------------------

// The pivot marker: a filled cyan box (x - 1, y - 1)-(x + 1, y + 1), XOR.
void DrawPivotMarker(ViewEditState& e, float x, float y);
// The four edges through RubberCorners 1..4 in cyan, XOR (draws or erases).
void DrawRubberCorners(ViewEditState& e);
// A cyan XOR line from the pivot to (x, y).
void DrawPivotLine(ViewEditState& e, float x, float y);

// What a right press of a click edit reached.
enum class ClickStage : int8_t { None, BasePoint, Reference, Execute };
// Two-click protocol: step 2 -> 3; step 1 -> 2 (marker, base point and last
// click := (x, y)); step 3 -> execute.
ClickStage TwoClickRightPress(ViewEditState& e, float x, float y);
// Left press of a two-click edit at step 2: the box follows the press.
void TwoClickLeftPress(ViewEditState& e, float x, float y);
// Three-click protocol: 2 -> 3, 4 -> 5; 1 -> 2 (pivot), 3 -> 4 (reference),
// 5 -> 6 (execute). At the pivot the last preview's factor and angles are
// reset (1 and 0), so an edit never runs with values of an earlier one.
// measureReference: a scale fixes PivotReferenceDistance at the reference.
ClickStage ThreeClickRightPress(ViewEditState& e, float x, float y, bool measureReference);
// Left press of a three-click edit: the reference line at step 2; at step 4
// the target line and the box scaled (scale) or turned (rotate).
enum class PivotPreview : int8_t { Scale, Rotate };
void ThreeClickLeftPress(ViewEditState& e, float x, float y, PivotPreview kind);
// Erases what a three-click edit shows before it executes: both lines, the
// pivot marker and the preview box.
void EraseThreeClickPreview(ViewEditState& e);

//-----------------------------------------------------------------------------
// Picks and zoom boxes (modes 1, 21, 13, 51, 11, 12)
//-----------------------------------------------------------------------------

void PickBoxDrag(ViewEditState& e, float x, float y);  // B 2
void ZoomBoxDrag(ViewEditState& e, float x, float y);  // B 5
void LinePickRelease(ViewEditState& e, float x, float y);         // C 3, mode 1
void ColumnPickRelease(ViewEditState& e, float x, float y);       // C 4, mode 21
void EdgePickRelease(ViewEditState& e, float x, float y);         // C 5, mode 13
void ControlLinePickRelease(ViewEditState& e, float x, float y);  // C 6, mode 51
bool ZoomBoxApplies(ViewEditState& e);                             // C 7's test
void ZoomBoxRelease(ViewEditState& e);                             // C 7

//-----------------------------------------------------------------------------
// Point and column drags (modes 6, 17)
//-----------------------------------------------------------------------------

void LinePointsCommit(ViewEditState& e);                   // A 29
void LinePointsPickOrPlace(ViewEditState& e, float x, float y);  // A 30
void LinePointsDrag(ViewEditState& e);                     // B 3
void ColumnPointsCommit(ViewEditState& e);                 // A 31
void ColumnPointsPickOrPlace(ViewEditState& e, float x, float y);  // A 32
void ColumnPointsDrag(ViewEditState& e);                   // B 4
// The release in mode 6 or 17: a Bezier solid whose net the press moved
// takes that drag into its rings and patches, as the commit does.
void PointsDragRelease();

//-----------------------------------------------------------------------------
// Element edits (modes 10, 9, 8, 7)
//-----------------------------------------------------------------------------

void ElementCopyRightPress(ViewEditState& e, float x, float y);    // A 3
void ElementCopyLeftPress(ViewEditState& e, float x, float y);     // A 4
void ElementScaleRightPress(ViewEditState& e, float x, float y);   // A 7
void ElementScaleLeftPress(ViewEditState& e, float x, float y);    // A 8
void ElementMoveRightPress(ViewEditState& e, float x, float y);    // A 15
void ElementMoveLeftPress(ViewEditState& e, float x, float y);     // A 16
void ElementRotateRightPress(ViewEditState& e, float x, float y);  // A 25
void ElementRotateLeftPress(ViewEditState& e, float x, float y);   // A 26

//-----------------------------------------------------------------------------
// Map rectangle (mode 20)
//-----------------------------------------------------------------------------

void MapRectPickCorner(ViewEditState& e, float x, float y);  // A 1
void MapRectStore(ViewEditState& e);                          // A 2
void MapRectDrag(ViewEditState& e, float x, float y);         // B 1
void MapRectRelease(ViewEditState& e);                        // C 1

//-----------------------------------------------------------------------------
// Object edits (30, 29, 28, 40, 27) and node edits (45, 46, 42, 43)
//-----------------------------------------------------------------------------

void ObjectEditRightPress(ViewEditState& e, float x, float y);  // A 5, 9, 17, 19, 27 by EditMode
void ObjectEditLeftPress(ViewEditState& e, float x, float y);   // A 6, 10, 18, 20, 28
void NodeEditRightPress(ViewEditState& e, float x, float y);    // A 11, 13, 21, 23
void NodeEditLeftPress(ViewEditState& e, float x, float y);     // A 12, 14, 22, 24

//-----------------------------------------------------------------------------
// Camera symbol (mode 15)
//-----------------------------------------------------------------------------

void CameraPickHandle(ViewEditState& e, float x, float y);  // A 37
void CameraSymbolOff(ViewEditState& e);                       // A 38
void CameraDrag(ViewEditState& e, float x, float y);         // B 6
// The angle wrap of the camera edits: beyond +-360 an angle is rounded to a
// whole degree (halves to even) and reduced modulo 360 with its sign.
float WrapCameraAngle(float a);
// Bearing of a screen vector in degrees, 0 up, 90 left, 180 down, 270 right.
// zeroGives: the bearing of the zero vector (90, or 270 where the vector
// runs from the dragged point to the fixed target).
double ScreenBearing(double ux, double uy, double zeroGives = 90);

//-----------------------------------------------------------------------------
// Clone re-placement (mode 50)
//-----------------------------------------------------------------------------

void CloneStorePlacement(ViewEditState& e);            // A 50
// Erases the box in RubberBox (the entering command's, then the last
// marker) and draws the master's extent at the press.
void CloneMoveMarker(ViewEditState& e, float x, float y);  // A 51

}  // namespace selkirn
