// The control point under the cursor on a picked row or column of the
// current solid (CurrentRow), for the point edits of the orthographic views.
//
// x, y are the mouse position in the view picture, pixels (the mouse-down
// event's X and Y as they come). A candidate is hit when its screen position
// lies within 3.2 pixels of (x, y) on both axes, bounds included; the first
// candidate in search order wins. Both picks recentre their view, leave its
// picture in the XOR pen, set CurrentControlRow = 3n - 2 for the member n =
// row - CurrentRow (at least 1) and RowOffsetX/Y/Z from CurrentRow's
// Position. They draw nothing and show no message.
#pragma once
#include <cstdint>

#include "views/view_mapping.h"

namespace selkirn {

// Whether a screen point lies within the pick reach (3.2 pixels on both
// axes, bounds included) of (x, y).
bool WithinPickReach(const ScreenPoint& s, float x, float y);

// Candidates: every column of the knot row of member `row` in the solid's
// ControlGrid net. column := the lowest hit column, or 0; left as it came
// when the first member row is neither open (MemberKind 1) nor closed (2).
// A hit copies the control point into one item of the drag window
// (DragCtrlX/Y/Z; the front view X and Y only). Also records the solid's
// Columns, FirstGridRow and LastGridRow in the current-solid state.
void PickAnchorRowPointTop(float x, float y, int32_t row, int32_t& column);
void PickAnchorRowPointFront(float x, float y, int32_t row, int32_t& column);
void PickAnchorRowPointSide(float x, float y, int32_t row, int32_t& column);
void PickAnchorRowPointInView(const ViewDescriptor& v, float x, float y, int32_t row, int32_t& column);

// Candidates along the selected column: for a solid (ElementType 20) point
// `column` of each member row, row := the table row of the hit member; for a
// Bezier solid (22) knot column 3k - 2 (k = column, 0 or less becomes 1 and
// is written back) of every control row, row := the control row 1..Rows.
// row := 0 when the candidates all miss; left as it came for any other
// type or when there are no candidates. Sets CurrentSolidColumns and
// CurrentSolidRows (and for 22 the grid rows and CurrentControlColumn).
void PickBezierColumnPointTop(float x, float y, int32_t& row, int32_t& column);
void PickBezierColumnPointFront(float x, float y, int32_t& row, int32_t& column);
void PickBezierColumnPointSide(float x, float y, int32_t& row, int32_t& column);
void PickBezierColumnPointInView(const ViewDescriptor& v, float x, float y, int32_t& row, int32_t& column);

}  // namespace selkirn
