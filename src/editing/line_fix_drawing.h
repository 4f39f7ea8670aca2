// The XOR overlays of the line inspection and fix tools: the handles of a
// control row of the Bezier solid CurrentRow (through a member row, or any
// control-grid row directly), the overlay of a selected column, and the
// markers of an edge split or join. Each draws with the XOR pen and leaves
// it set, so a second identical call erases it; points outside the tables,
// or outside the solid's own net, are never drawn.
#pragma once
#include <cstdint>

namespace selkirn {

// The column `point` was selected when the line fix began (its filled box
// stays there in the front and side views while the control lines are
// editable).
extern double LineFixEntryColumn;

// The boxes of the knot control row of `row` as a member of the Bezier
// solid CurrentRow, filled at column `point`, with the lines from each knot
// to the handle after it and from the handle before the next knot to it; a
// closed row of 3K columns joins its last column to knot 1. Sets
// CurrentControlRow, CurrentFirstGridRow, CurrentLastGridRow,
// CurrentSolidColumns, the row offset and the view centre, also where the
// first member's kind (neither open nor closed) gives no overlay.
void DrawHorizontalLineHandlesTop(double row, double point);
void DrawHorizontalLineHandlesFront(double row, double point);
void DrawHorizontalLineHandlesSide(double row, double point);
// The same for ControlGrid row `gridRow` addressed directly; CurrentControlRow stays.
void DrawHorizontalLineHandlesDirectTop(double gridRow, double column);
void DrawHorizontalLineHandlesDirectFront(double gridRow, double column);
void DrawHorizontalLineHandlesDirectSide(double gridRow, double column);
// The end of a line fix on a Bezier solid: the overlay drawn once more in
// the side, front and top views, normal or direct. In the direct form the
// front and side views' filled box is first moved from LineFixEntryColumn
// to `column`, so that no box stays behind.
void EraseHorizontalLineHandles(double row, double column, bool direct);

// The column overlay that the column fix starts with, in one view: a box at
// the points of column `point` of the current solid (filled at `row`: a
// member row of a grid solid, a control row 1..Rows of a Bezier solid),
// for a Bezier solid the handle lines, and the small cross at the view's
// cursor. A Bezier solid's column 0 or less becomes 1 in the caller's
// variable; the front and side members also set CurrentControlRow.
void DrawVerticalLineHandlesTop(double& row, double& point);
void DrawVerticalLineHandlesFront(double& row, double& point);
void DrawVerticalLineHandlesSide(double& row, double& point);

// The segment from point k to k + 1 of the row in the three views, in the
// marker colour. Both markers go on at point 1 past a closed polygon's last
// point, and draw nothing for a point past any other row's last.
void DrawSegmentAllViews(double row, double k);
// Marker boxes at points k, k + 1 and k + 2 of the row in the three views.
void MarkThreePointsAllViews(double row, double k);

}  // namespace selkirn
