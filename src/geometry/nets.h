// Cubic control nets through given points, with handles of fixed thirds.
//
// Every given point of the anchor arrays (net_arrays.h) becomes a knot at
// control index 3j - 2 with its handles at 3j - 3 and 3j - 1, along the
// chord of its neighbours (tangent_handles.h, both factors 1). The arguments
// are, in order: the extent of the second index, the extent of the first
// index, and the count of control points along the built direction, which a
// builder sets to 3n - 2. A line of fewer than three points builds nothing
// and leaves the count as passed. Extents beyond the arrays (NetFitsFullNet,
// NetFitsRowPass) raise a subscript error before anything is written.
#pragma once

namespace selkirn {

// Knot n (from 1) of a net's row or column lies at control row or column
// 3n - 2, two handles between neighbouring knots; computed in the caller's
// type (the picks count members in doubles).
template <typename Number>
constexpr Number KnotControlIndex(Number n) {
  return 3 * n - 2;
}

// Open rows: anchor (r, 1..n) -> full net (r, 1..3n-2), r = 1..rows.
void BuildBezierRowsOpen(int pointsPerRow, int rows, int& count);
// Closed rows whose n-th point repeats the first: smooth across the seam,
// control 1 and 3n - 2 both the first point.
void BuildBezierRowsClosed(int pointsPerRow, int rows, int& count);
// Open columns: anchor (1..m, c) -> row pass (1..3m-2, c), c = 1..columns;
// then each column's end handles get the Y of its end point, so a surface
// leaves its poles level.
void BuildBezierColumnsOpen(int columns, int pointsPerColumn, int& count);

}  // namespace selkirn
