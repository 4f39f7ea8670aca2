// The drag window of the Bezier control-point drags, and the curve pass that
// erases and redraws its segments.
//
// The window holds up to seven consecutive control points of the dragged
// row or column as they stood before the step's write (items 1..7 of 0..10;
// items 1..4 one cubic segment, 4..7 the next). Every drag step loads it
// afresh; the point picks on a Bezier row seed one item.
#pragma once
#include <cstdint>
#include <functional>

#include "geometry/point3.h"
#include "platform/table.h"
#include "bezier_edit/bezier_edit_context.h"

namespace selkirn {

inline constexpr int kLastDragCtrl = 10;
extern platform::Table<float, kLastDragCtrl + 1> DragCtrlX;
extern platform::Table<float, kLastDragCtrl + 1> DragCtrlY;
extern platform::Table<float, kLastDragCtrl + 1> DragCtrlZ;

// The window of the last drag step: the column (along a column: the
// control row) of item 1 and of the last item, the item count (4 or 7)
// and the item of the dragged point.
extern int32_t WindowFirstColumn, WindowLastColumn, WindowLength, WindowDragSlot;

// The grid points of a window, item by item (1..WindowLength).
using WindowPoint = std::function<Point3&(int item)>;

// DragCtrl 1..m := the window's points as they stand.
void LoadDragWindow(int m, const WindowPoint& at);
// CurveCtrl 1..m := DragCtrl 1..m (the points before the write).
void CopyDragWindowToCurve(int m);
// CurveCtrl 1..m := the window's points as they stand after the write.
void ReloadCurveFromWindow(int m, const WindowPoint& at);
inline Point3 DragWindowItem(int i) { return {DragCtrlX(i), DragCtrlY(i), DragCtrlZ(i)}; }

// The curve pass: the segments of CurveCtrl 1..m that start at items 1, 4,
// ... m - 3, each sampled at t = 0, BezierStep, ... while t <= 1.05 and
// drawn as a polyline of its own in cyan with the picture's pen into each
// view of `order` (its first sample a line from the point to itself, which
// places the pen), mapped with the current row offset.
void DrawWindowCurves(int m, const ViewOrder& order);

// The control row a line fix drags, drawn as the drag steps draw it: one
// curve pass over its segments from knots 1, 4, ..., C - 3 in the top,
// front and side views (centred, XOR pen). Over the model's own drawing it
// shows the row wherever the handle overlay crosses it, and the first
// step's erase pass takes off exactly the segments it moves. row: a member
// row of CurrentRow (its knot row), or with gridRow a ControlGrid row of the
// solid's net; nothing for a row outside the net or a net of broken
// segments. Leaves CurveCtrl 1..4 holding the last segment.
void DrawLineFixRowCurve(double row, bool gridRow);

// The length ratio |O - K| / |D - K| of the opposite and the dragged handle
// of knot K, 1 when D lies on K. singleSums: differences, squares and sums
// in single precision (the roots and the quotient always in double).
double HandleLengthRatio(const Point3& d, const Point3& k, const Point3& o, bool singleSums);

}  // namespace selkirn
