#include "geometry/net_arrays.h"

namespace selkirn {

NetAnchorArray NetAnchorX, NetAnchorY, NetAnchorZ;
NetRowPassArray NetRowPassX, NetRowPassY, NetRowPassZ;
NetFullArray NetFullX, NetFullY, NetFullZ;

static_assert(3 * kRowPassMaxKnots - 2 <= kNetRowPassControlLast &&
              3 * (kRowPassMaxKnots + 1) - 2 > kNetRowPassControlLast);
static_assert(3 * kFullNetMaxKnots - 2 <= kNetFullLast &&
              3 * (kFullNetMaxKnots + 1) - 2 > kNetFullLast);

bool NetFitsRowPass(int columns, int pointsPerColumn) {
  return columns <= kNetRowPassColumnLast && pointsPerColumn <= kRowPassMaxKnots;
}

bool NetFitsFullNet(int pointsPerRow, int rows) {
  return rows <= kNetAnchorLast && pointsPerRow <= kFullNetMaxKnots;
}

bool NetFitsAnchors(int columns, int rows) {
  return columns <= kNetAnchorLast && rows <= kNetAnchorLast;
}

}  // namespace selkirn
