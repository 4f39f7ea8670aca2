#include "geometry/patch_interior.h"

#include "geometry/net_arrays.h"
#include "platform/runtime.h"

namespace selkirn {
namespace {

// One coordinate of one block: the four knot-row handle vectors first, then
// the four interior points from the knot-column handles beside them.
void FillBlock(NetAnchorArray& p, int r, int c) {
  const float a = p(r, c + 1) - p(r, c);              // upper row, left end
  const float b = p(r, c + 2) - p(r, c + 3);          // upper row, right end
  const float d = p(r + 3, c + 1) - p(r + 3, c);      // lower row, left end
  const float e = p(r + 3, c + 2) - p(r + 3, c + 3);  // lower row, right end
  p(r + 1, c + 1) = p(r + 1, c) + a;
  p(r + 1, c + 2) = p(r + 1, c + 3) + b;
  p(r + 2, c + 1) = p(r + 2, c) + d;
  p(r + 2, c + 2) = p(r + 2, c + 3) + e;
}

}  // namespace

void BuildPatchInteriorPoints(int columns, int rows, int /*unused*/) {
  if (!NetFitsAnchors(columns, rows)) platform::Raise(platform::ErrSubscript);
  for (int r = 1; r <= rows - 3; r += 3) {
    for (int c = 1; c <= columns - 3; c += 3) {
      FillBlock(NetAnchorX, r, c);
      FillBlock(NetAnchorY, r, c);
      FillBlock(NetAnchorZ, r, c);
    }
  }
}

}  // namespace selkirn
