// The numeric line fixes behind the windows Form20 to Form27: the points of
// a line (a row) and the columns of a solid set by typed numbers instead of
// drags. For a member of the Bezier object CurrentRow each change of points
// also changes the knots of the member's control row (point j at knot
// column 3j - 2), never the handles between them.
//
// Row and point numbers arrive as typed (Val), are taken to the nearest
// whole number (halves to even) and act only inside the model: rows
// 1..RowCount, points 1..80, ControlGrid rows and columns of the solid's
// own net. A point range is first held to 1..the row's point count; a first
// point above the last then changes nothing. Each change recomputes the
// stored bounds of the rows it changed.
#pragma once
#include <cstdint>

namespace selkirn {

// The coordinate the one-coordinate windows (Form23 to Form27) change: 1 X,
// 2 Y, 3 Z; 0 (at start) changes none. Only their option buttons set it.
extern int16_t FixAxis;

// Form20 "実行": points first..last of the remembered line (PointCopyBuffer,
// with the knots of ControlCopyBuffer) onto SelectedRow, and the two lines
// joined over the typed range: the remembered line's join group, or a new
// one counted on CurrentRow's JoinGroup.
void CopyLinePartAndJoin(double first, double last);
// Form21 "実行１": every point of SelectedRow moved by the increments.
void ShiftSelectedLine(double dx, double dy, double dz);
// Form21 "実行２": points first..last (either order) of SelectedRow moved.
void ShiftSelectedLineRange(double first, double last, double dx, double dy, double dz);
// Form22 "ＯＫ": the typed row and point become the selection, and that
// point (with its knot) is set to (x, y, z).
void SetSelectedPointTo(double row, double point, double x, double y, double z);
// Form23 "OK": the FixAxis coordinate of points first..last of SelectedRow
// from the remembered line.
void CopyRememberedCoordinate(double first, double last);
// Form24 "OK": the FixAxis coordinate of the remembered point (SavedPoint,
// its knot ControlCopyBuffer(1)) onto points first..last of `row`, the
// range held to SelectedRow's point count.
void SpreadSavedCoordinate(double row, double first, double last);
// Form25 "ＯＫ": the FixAxis coordinate of one point of `row` := value.
void SetPointCoordinate(double row, double point, double value);
// Form27 "OK": the FixAxis coordinate of points first..last of `row` := value.
void SetRangeCoordinate(double row, double first, double last, double value);

// The coordinate `axis` (1 X, 2 Y, 3 Z; any other: none) of point `column`
// (held to 1..the first member's point count) of every member of the solid
// `row` (type 20, or 22 with its knot column in every knot row of the net)
// := value. Sets the current-solid fields as the column overlay does.
void SetColumnCoordinate(double row, double column, int16_t axis, double value);

}  // namespace selkirn
