// The line fix tools' part in the point and column drags of the views: the
// handle markers that follow the picked control point, the row marker of a
// column, the column overlay, and the write-backs after a commit.
//
// Stand-ins until the line fix tools are built (line_fix_handles_stub.cpp):
// the markers draw nothing (their XOR pairs stay balanced); the write-back
// and the joined-point copy change the rows as they will.
#pragma once
#include <cstdint>

namespace selkirn {

// Moves the handle marker of the knot row of member `row` of the Bezier
// solid CurrentRow from column oldColumn to newColumn, per view.
void DrawControlHandlesTop(int32_t row, int32_t oldColumn, int32_t newColumn);
void DrawControlHandlesFront(int32_t row, int32_t oldColumn, int32_t newColumn);
void DrawControlHandlesSide(int32_t row, int32_t oldColumn, int32_t newColumn);
// The same on ControlGrid row gridRow addressed directly (top view only).
void DrawControlHandlesDirectTop(int32_t gridRow, int32_t oldColumn, int32_t newColumn);
// Moves the column marker of the selected column from oldRow to newRow.
void MoveRowMarkerTop(int32_t column, int32_t oldRow, int32_t newRow);
void MoveRowMarkerFront(int32_t column, int32_t oldRow, int32_t newRow);
void MoveRowMarkerSide(int32_t column, int32_t oldRow, int32_t newRow);
// Erases the control-line overlay that the column fix showed.
void SwitchControlLineOverlay(int32_t row, int32_t column);
// Copies every knot (control index 3k - 2) of the Bezier solid's net back
// into the points of its member rows.
void WriteBackControlPoints(int32_t head);
// Copies the join range of row `edited` into the other members of the
// solid `head` with the same JoinGroup; nothing for a Bezier object.
void SyncJoinedPoints(int32_t head, int32_t edited, int32_t point, float group);

}  // namespace selkirn
