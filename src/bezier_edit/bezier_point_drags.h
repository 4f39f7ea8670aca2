// Dragging control points of the current Bezier solid (CurrentRow) in the
// orthographic views: the control-point drags along a member's knot row,
// with smooth or free handles, the column drags of a knot column, the pick
// on one control row, and the drag on any control row.
//
// Each drag step erases with the XOR pen the curve segments the point
// shapes in the three views, with the point's handle overlay and the row or
// column in the perspective view, writes the new place from DragPoint(1, 1)
// (relative to the solid's Position; the view's handlers set the two axes
// the view shows, the step takes the third from the grid) with the points
// that go with it into ControlGrid, and draws the same again. Only
// ControlGrid changes; a step whose arguments reach outside the solid's net
// does nothing at all.
#pragma once
#include <cstdint>

#include "views/view_mapping.h"

namespace selkirn {

//-----------------------------------------------------------------------------
// Knot-row drags (row: a member row of CurrentRow; column: 1..Columns)
//-----------------------------------------------------------------------------

// Smooth handles: a knot carries its handles, a handle moves its opposite
// handle against it by the ratio of their lengths. On a closed row the
// repeat of knot 1 (the last column) is knot 1, and the column becomes 1.
void DragBezierControlPoint(OrthoView view, int32_t row, int32_t& column);
void DragBezierControlPointTop(int32_t row, int32_t& column);
void DragBezierControlPointFront(int32_t row, int32_t& column);
void DragBezierControlPointSide(int32_t row, int32_t& column);

// Free handles: a knot carries its handles, a handle moves alone.
void DragAnchorRowPoint(OrthoView view, int32_t row, int32_t column);
void DragAnchorRowPointTop(int32_t row, int32_t column);
void DragAnchorRowPointFront(int32_t row, int32_t column);
void DragAnchorRowPointSide(int32_t row, int32_t column);

//-----------------------------------------------------------------------------
// Column drags (row: control row 1..Rows; index: knot column k, 0 or less
// becomes 1 and is written back; view 1 top, 2 front, 3 side)
//-----------------------------------------------------------------------------

// Free handles: a knot carries its handle rows, a handle moves alone. The
// press beside the column and the moves with Shift held.
bool PreviewBezierColumnDragDown(int32_t& row, int32_t& index, int16_t view);
bool PreviewBezierColumnDragMove(int32_t& row, int32_t& index, int16_t view);
// Smooth handles: a handle row pushes its opposite across the knot by the
// ratio of their lengths.
bool DragBezierColumnPoint(int32_t& row, int32_t& index, int16_t view);
// (All three return false when the step was skipped with a message.)

//-----------------------------------------------------------------------------
// One control row (ControlLineDisplay 1: gridRow is a ControlGrid row)
//-----------------------------------------------------------------------------

// column := the lowest column of the row whose point lies within 3.2 pixels
// of (x, y) on both axes, or 0; left as it came when the solid's rows are
// neither open nor closed. Leaves the view centred and in the XOR pen.
void PickGridRowPoint(const ViewDescriptor& v, float x, float y, int32_t gridRow, int32_t& column);
void PickGridRowPointTop(float x, float y, int32_t gridRow, int32_t& column);
void PickGridRowPointFront(float x, float y, int32_t gridRow, int32_t& column);
void PickGridRowPointSide(float x, float y, int32_t gridRow, int32_t& column);

// Any point of any grid row of the net: a knot carries its handles in
// that row, a handle moves alone; no other row changes. On a closed row
// of 3K + 1 columns the last column repeats knot 1 and follows it.
void DragGridRowPoint(OrthoView view, int32_t gridRow, int32_t column);
void DragGridRowPointTop(int32_t gridRow, int32_t column);
void DragGridRowPointFront(int32_t gridRow, int32_t column);
void DragGridRowPointSide(int32_t gridRow, int32_t column);

}  // namespace selkirn
