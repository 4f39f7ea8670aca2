// The interior control points of every patch of a net.
//
// Works in place on the anchor arrays (net_arrays.h), control row by control
// column. In each 4 by 4 block with corner knot (r, c) (r, c = 1, 4, 7, ...)
// each interior point completes the parallelogram of the corner knot next to
// it and that knot's two handles, so the patch has no twist at its corners.
// Knots, edge handles, index 0 and the rows or columns past the last whole
// block are left alone. Called after the handle passes and after every edit
// of knots or edge handles.
#pragma once

namespace selkirn {

// The third argument is passed by callers (the member count or another
// number) and not read. A net larger than the anchor arrays (NetFitsAnchors)
// raises a subscript error before anything is written.
void BuildPatchInteriorPoints(int columns, int rows, int unused = 0);

// The same in place on a net held in ControlGrid: net row r is grid row
// firstGridRow + r - 1, columns 1..columns. Any net ControlGrid can hold
// is rebuilt, however many rows or columns it has; a net reaching outside
// ControlGrid raises a subscript error before anything is written.
void BuildPatchInteriorPointsInGrid(int firstGridRow, int rows, int columns);

}  // namespace selkirn
