/*
 * Holds the shared net arrays, the extent tests made before a pass writes to them, and the copies
 * that feed one pass's result to the next.
 */
#include "geometry/net_arrays.h"

#include "platform/state_reset.h"

namespace selkirn {

NetAnchorArray NetAnchorX, NetAnchorY, NetAnchorZ;
NetRowPassArray NetRowPassX, NetRowPassY, NetRowPassZ;
NetFullArray NetFullX, NetFullY, NetFullZ;
SELKIRN_STATE(NetAnchorX, NetAnchorY, NetAnchorZ, NetRowPassX, NetRowPassY, NetRowPassZ, NetFullX, NetFullY,
              NetFullZ);

// 167 knots need 499 controls and 168 would need 502, so the limit is exact for a last index of
// 500.
static_assert(3 * kRowPassMaxKnots - 2 <= kNetRowPassControlLast &&
              3 * (kRowPassMaxKnots + 1) - 2 > kNetRowPassControlLast);
static_assert(3 * kFullNetMaxKnots - 2 <= kNetFullLast &&
              3 * (kFullNetMaxKnots + 1) - 2 > kNetFullLast);

// Tests upper limits only: zero or negative counts pass, and the line passes turn those away
// themselves.
bool NetFitsRowPass(int columns, int pointsPerColumn) {
  return columns <= kNetRowPassColumnLast && pointsPerColumn <= kRowPassMaxKnots;
}

bool NetFitsFullNet(int pointsPerRow, int rows) {
  return rows <= kNetAnchorLast && pointsPerRow <= kFullNetMaxKnots;
}

bool NetFitsAnchors(int columns, int rows) {
  return columns <= kNetAnchorLast && rows <= kNetAnchorLast;
}

namespace {

template <class Array>
void CopyToAnchors(Array& x, Array& y, Array& z, int rows, int columns) {
  // Starts at 1, so the join markers at index 0 survive. The knots do not stay in place: after a
  // row-pass copy, knot 2 sits at row 4 and row 2 holds a handle.
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= columns; ++c) {
      NetAnchorX(r, c) = x(r, c);
      NetAnchorY(r, c) = y(r, c);
      NetAnchorZ(r, c) = z(r, c);
    }
  }
}

}  // namespace

// The row pass can hold more rows than the anchors: 67 knots give 199 rows, which fit, while 68
// give 202.
void CopyRowPassToAnchors(int rows, int columns) {
  CopyToAnchors(NetRowPassX, NetRowPassY, NetRowPassZ, rows, columns);
}

void CopyFullNetToAnchors(int rows, int columns) {
  CopyToAnchors(NetFullX, NetFullY, NetFullZ, rows, columns);
}

}  // namespace selkirn
