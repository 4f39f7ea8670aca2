// Placing Bezier spheres (mode 33) and cylinders (mode 37) in the
// orthographic views:
// the first left press shows the coarse template at the mouse, later left
// presses pick one of its three handles, drags move or resize it, a right
// press makes the solid where the template stands.
#pragma once
#include <cstdint>

#include "views/view_mapping.h"  // OrthoView

namespace selkirn {

// Press blocks of the top view, any button (they test it); x, y in pixels.
void SpherePressTop(int16_t button, float x, float y);
void CylinderPressTop(int16_t button, float x, float y);
// Move blocks, run while DragState is 4.
void SphereDragTop();
void CylinderDragTop();
// The same in the front view; its first press also sets the height of new
// cylinders to 0.8 of the front picture's height.
void SpherePressFront(int16_t button, float x, float y);
void CylinderPressFront(int16_t button, float x, float y);
void SphereDragFront();
void CylinderDragFront();
// The same in the side view, sized by the side picture's height.
void SpherePressSide(int16_t button, float x, float y);
void CylinderPressSide(int16_t button, float x, float y);
void SphereDragSide();
void CylinderDragSide();
// The move blocks by the view the drag runs in.
void SphereDrag(OrthoView view);
void CylinderDrag(OrthoView view);

}  // namespace selkirn
