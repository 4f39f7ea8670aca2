// Steps shared by the makers and the rebuild of Bezier solids.
#pragma once
#include <cstdint>

#include "geometry/net_arrays.h"

namespace selkirn {

// The largest net the anchor arrays take: 3k - 2 <= 200 in both directions.
inline constexpr int32_t kMaxNetKnots = 67;

// Redraws the three orthographic views and, while it rotates, the perspective.
void RedrawAllViews();
// Anchor (k, p) := point p of row node + k, k = 1..members, p = 1..points,
// in the row's own coordinates; the join markers (k, 0) are cleared, since
// only the tree window's "Be立体化" sets them and an earlier build's must
// not bend this net.
void LoadNetAnchors(int32_t node, int32_t members, int32_t points);
// The pass along the members into the row pass, copied back into the
// anchors; returns its control rows (3 members - 2) and sets NewSolidRows.
int BuildAlongMembers(int32_t points, int32_t members);
// Anchor (j, k) := (x, y, z)(j, k) for j = 1..rows, k = 1..columns: a pass's
// result copied back for the next step.
template <class Array>
void CopyIntoAnchors(const Array& x, const Array& y, const Array& z, int32_t rows, int32_t columns) {
  for (int32_t j = 1; j <= rows; ++j)
    for (int32_t k = 1; k <= columns; ++k) {
      NetAnchorX(j, k) = x(j, k);
      NetAnchorY(j, k) = y(j, k);
      NetAnchorZ(j, k) = z(j, k);
    }
}

}  // namespace selkirn
