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

#include "platform/runtime.h"

namespace selkirn {

// The third argument is passed by callers (the member count or another
// number) and not read. A net larger than the anchor arrays (NetFitsAnchors)
// raises a subscript error before anything is written.
void BuildPatchInteriorPoints(int columns, int rows, int unused = 0);

// The same in place on a net held in a grid of points (the model's
// ControlGrid): net row r is grid row firstGridRow + r - 1, columns
// 1..columns. Any net the grid can hold is rebuilt, however many rows or
// columns it has; a net reaching outside the grid raises a subscript error
// before anything is written.
template <class Grid>
void BuildPatchInteriorPointsInGrid(Grid& grid, int firstGridRow, int rows, int columns);

namespace patch_interior {

// One coordinate of one block: the four knot-row handle vectors first, then
// the four interior points from the knot-column handles beside them.
// p(r, c) is that coordinate of net point (r, c).
template <class Coordinate>
void FillBlock(Coordinate&& p, int r, int c) {
  const float a = p(r, c + 1) - p(r, c);              // upper row, left end
  const float b = p(r, c + 2) - p(r, c + 3);          // upper row, right end
  const float d = p(r + 3, c + 1) - p(r + 3, c);      // lower row, left end
  const float e = p(r + 3, c + 2) - p(r + 3, c + 3);  // lower row, right end
  p(r + 1, c + 1) = p(r + 1, c) + a;
  p(r + 1, c + 2) = p(r + 1, c + 3) + b;
  p(r + 2, c + 1) = p(r + 2, c) + d;
  p(r + 2, c + 2) = p(r + 2, c + 3) + e;
}

template <class Block>
void ForEachBlock(int columns, int rows, Block&& block) {
  for (int r = 1; r <= rows - 3; r += 3)
    for (int c = 1; c <= columns - 3; c += 3) block(r, c);
}

}  // namespace patch_interior

template <class Grid>
void BuildPatchInteriorPointsInGrid(Grid& grid, int firstGridRow, int rows, int columns) {
  using patch_interior::FillBlock;
  const int lastRow = static_cast<int>(Grid::Rows) - 1, lastColumn = static_cast<int>(Grid::Columns) - 1;
  if (firstGridRow < 0 || rows < 0 || firstGridRow + rows - 1 > lastRow || columns > lastColumn)
    platform::Raise(platform::ErrSubscript);
  const int base = firstGridRow - 1;  // net row r is grid row firstGridRow + r - 1
  patch_interior::ForEachBlock(columns, rows, [&grid, base](int r, int c) {
    FillBlock([&grid, base](int i, int j) -> float& { return grid(base + i, j).X; }, r, c);
    FillBlock([&grid, base](int i, int j) -> float& { return grid(base + i, j).Y; }, r, c);
    FillBlock([&grid, base](int i, int j) -> float& { return grid(base + i, j).Z; }, r, c);
  });
}

}  // namespace selkirn
