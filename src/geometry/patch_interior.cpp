/*
 * Fills the interior points of the anchor net, one coordinate at a time.
 */
#include "geometry/patch_interior.h"

#include "geometry/net_arrays.h"
#include "platform/runtime.h"

namespace selkirn {

void BuildPatchInteriorPoints(int columns, int rows, int /*unused*/) {
  if (!NetFitsAnchors(columns, rows)) platform::Raise(platform::ErrSubscript);
  using patch_interior::FillBlock;
  // FillBlock only reads the block's border, which neighbours share, so block order does not
  // matter.
  patch_interior::ForEachBlock(columns, rows, [](int r, int c) {
    FillBlock(NetAnchorX, r, c);
    FillBlock(NetAnchorY, r, c);
    FillBlock(NetAnchorZ, r, c);
  });
}

}  // namespace selkirn
