// The pivot-edit state of the three orthographic views.
//
// The views' mouse handlers set these during the three-click rotate edits:
// the pivot at the first right click, the reference point and the target
// point by left clicks. All in pixels of the view picture, x to the right,
// y downwards. The drag-rotation angle helpers (geometry/angles.h) read them.
#pragma once

namespace selkirn {

// Reference point (drag start) and target point (current point) of a pivot edit.
struct PivotDrag {
  float ReferenceX = 0, ReferenceY = 0;
  float TargetX = 0, TargetY = 0;
};

extern PivotDrag ObjectDragTop;    // Form1.Picture1
extern PivotDrag ObjectDragFront;  // Form1.Picture2
extern PivotDrag ObjectDragSide;   // Form1.Picture3

// The pivot: the first right click of a two- or three-click edit.
extern float BasePointXTop, BasePointYTop;
extern float BasePointXFront, BasePointYFront;
extern float BasePointXSide, BasePointYSide;

}  // namespace selkirn
