#include "geometry/patch_interior.h"

#include "geometry/net_arrays.h"
#include "model/tables.h"
#include "platform/runtime.h"

namespace selkirn {
namespace {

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

}  // namespace

void BuildPatchInteriorPoints(int columns, int rows, int /*unused*/) {
  if (!NetFitsAnchors(columns, rows)) platform::Raise(platform::ErrSubscript);
  ForEachBlock(columns, rows, [](int r, int c) {
    FillBlock(NetAnchorX, r, c);
    FillBlock(NetAnchorY, r, c);
    FillBlock(NetAnchorZ, r, c);
  });
}

void BuildPatchInteriorPointsInGrid(int firstGridRow, int rows, int columns) {
  if (firstGridRow < 0 || rows < 0 || firstGridRow + rows - 1 > kLastGridRow || columns > kLastGridColumn)
    platform::Raise(platform::ErrSubscript);
  const int base = firstGridRow - 1;  // net row r is grid row firstGridRow + r - 1
  ForEachBlock(columns, rows, [base](int r, int c) {
    FillBlock([base](int i, int j) -> float& { return ControlGrid(base + i, j).X; }, r, c);
    FillBlock([base](int i, int j) -> float& { return ControlGrid(base + i, j).Y; }, r, c);
    FillBlock([base](int i, int j) -> float& { return ControlGrid(base + i, j).Z; }, r, c);
  });
}

}  // namespace selkirn
