// The pivot-edit state of the three orthographic views.
//
// The views' mouse handlers set these during the three-click rotate edits:
// the pivot at the first right click, the reference point and the target
// point by left clicks. All in pixels of the view picture, x to the right,
// y downwards. The views hand them to the drag-rotation angle helpers
// (geometry/angles.h).
#pragma once

#include "geometry/angles.h"

namespace selkirn {

extern PivotDrag ObjectDragTop;    // Form1.Picture1
extern PivotDrag ObjectDragFront;  // Form1.Picture2
extern PivotDrag ObjectDragSide;   // Form1.Picture3

// The pivot: the first right click of a two- or three-click edit.
extern float BasePointXTop, BasePointYTop;
extern float BasePointXFront, BasePointYFront;
extern float BasePointXSide, BasePointYSide;

}  // namespace selkirn
