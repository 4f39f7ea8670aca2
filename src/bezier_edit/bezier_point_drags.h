// Dragging control points of the current Bezier solid (CurrentRow) in the
// top view: the column drags, the knot-row drags with smooth or free
// handles, the drag on any control row, and the pick on a control row.
//
// Stand-ins until the Bezier drags are built (bezier_point_drags_stub.cpp):
// the dragged point is moved to DragPoint(1, 1) in the control grid (X and
// Z, the axes the top view shows); the handles' follow-up and the XOR
// curves are not drawn yet, so the views stay balanced.
#pragma once
#include <cstdint>

namespace selkirn {

// column := the control point of ControlGrid row gridRow within 3.2 pixels
// of (x, y) in the top view (bounds included), or 0.
void PickGridRowPointTop(float x, float y, int32_t gridRow, int32_t& column);
// The selected control column's point of member `row` (view 1 top).
void PreviewBezierColumnDragDown(int32_t row, int32_t column, int16_t view);
void PreviewBezierColumnDragMove(int32_t row, int32_t column, int16_t view);
void DragBezierColumnPoint(int32_t row, int32_t column, int16_t view);
// Control point `column` of the knot row of member `row`: the opposite
// handle keeps the joint smooth, or (Anchor) moves alone.
void DragBezierControlPointTop(int32_t row, int32_t column);
void DragAnchorRowPointTop(int32_t row, int32_t column);
// Control point `column` of ControlGrid row gridRow, any row of the net.
void DragGridRowPointTop(int32_t gridRow, int32_t column);

}  // namespace selkirn
