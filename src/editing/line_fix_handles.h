// The line fix tools' part in the point and column drags of the views: the
// toggles that move the filled handle box to the picked control point, the
// row marker of a column, the last drawing of the column overlay, and the
// write-backs after a commit.
#pragma once
#include <cstdint>

namespace selkirn {

// Moves the filled box of the handle overlay from column oldColumn to
// newColumn of the knot row of member `row` of the Bezier solid CurrentRow,
// per view; sets what the overlay sets (CurrentControlRow included).
// Columns the overlay shows no box for are left alone.
void DrawControlHandlesTop(int32_t row, int32_t oldColumn, int32_t newColumn);
void DrawControlHandlesFront(int32_t row, int32_t oldColumn, int32_t newColumn);
void DrawControlHandlesSide(int32_t row, int32_t oldColumn, int32_t newColumn);
// The same on ControlGrid row gridRow addressed directly, top view only;
// the empty one stands where front and side members would be.
void DrawControlHandlesDirectTop(int32_t gridRow, int32_t oldColumn, int32_t newColumn);
void DrawControlHandlesDirectEmpty(int32_t gridRow, int32_t oldColumn, int32_t newColumn);
// Moves the column fix's marker (the filled box) of column `column` (0 or
// less: 1) from oldRow to newRow: member rows of a grid solid, control rows
// 1..Rows of a Bezier solid. Sets CurrentControlColumn, the row offset and
// CurrentFirstGridRow, CurrentLastGridRow, CurrentSolidColumns.
void MoveRowMarkerTop(int32_t column, int32_t oldRow, int32_t newRow);
void MoveRowMarkerFront(int32_t column, int32_t oldRow, int32_t newRow);
void MoveRowMarkerSide(int32_t column, int32_t oldRow, int32_t newRow);
// The column overlay drawn once more in the side, front and top views,
// which takes off what the column fix showed (for a Bezier solid with the
// cursor crosses); also sets CurrentControlRow and PerspRangeFirst/Last.
void SwitchControlLineOverlay(int32_t row, int32_t column);
// Copies the knots (control index 3k - 2 both ways) of the Bezier solid's
// net back into points 1..n of its member rows, n the first member's point
// count; CurrentSolidColumns := the solid's columns.
void WriteBackControlPoints(int32_t head);
// Copies the join range (held to points 1..80) of row `edited` into the
// other members of the solid `head` whose JoinGroup is `group`; nothing
// when CurrentRow is a Bezier object. The point is not read.
void SyncJoinedPoints(float head, float edited, float point, float group);

}  // namespace selkirn
