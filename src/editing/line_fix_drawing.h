// The XOR markers of the line inspection and fix tools: the control handles
// of a Bezier member's knot row (or of any control-grid row), the handles of
// a selected column, and the markers of an edge split or join. Each draws
// with the XOR pen, so a second identical call erases it.
#pragma once
#include <cstdint>

namespace selkirn {

// The handle boxes of the knot control row of `row` as a member of the
// Bezier solid CurrentRow (filled at column `point`): sets CurrentControlRow,
// CurrentFirstGridRow, CurrentLastGridRow, CurrentSolidColumns, the row
// offset and the view centre. A control row outside the grid draws nothing.
void DrawHorizontalLineHandlesTop(double row, double point);
void DrawHorizontalLineHandlesFront(double row, double point);
void DrawHorizontalLineHandlesSide(double row, double point);
// The same for ControlGrid row `gridRow` addressed directly.
void DrawHorizontalLineHandlesDirectTop(double gridRow, double column);
void DrawHorizontalLineHandlesDirectFront(double gridRow, double column);
void DrawHorizontalLineHandlesDirectSide(double gridRow, double column);
// The handles of the selected column k of the current Bezier solid.
void DrawVerticalLineHandlesTop(double row, double k);
void DrawVerticalLineHandlesFront(double row, double k);
void DrawVerticalLineHandlesSide(double row, double k);

// The segment from point k to k + 1 of the row in the three views, in the
// marker colour; points outside the row's slots are not drawn.
void DrawSegmentAllViews(double row, double k);
// Marker boxes at points k, k + 1 and k + 2 of the row in the three views;
// past the row's last point a closed polygon goes on at point 1, any other
// row stops.
void MarkThreePointsAllViews(double row, double k);

}  // namespace selkirn
