/*
 * Runs a line pass with both handle factors 1, then adjusts the ends where the shape needs it. The
 * count is set only after a pass has built something.
 */
#include "geometry/nets.h"

#include "geometry/net_access.h"
#include "geometry/net_passes.h"

namespace selkirn {
namespace {

constexpr HandleFactors kThirds{1, 1};

}  // namespace

void BuildBezierRowsOpen(int pointsPerRow, int rows, int& count) {
  if (BuildFullNetRows(pointsPerRow, rows, kThirds)) count = 3 * pointsPerRow - 2;
}

void BuildBezierRowsClosed(int pointsPerRow, int rows, int& count) {
  const int n = pointsPerRow;
  if (!BuildFullNetRows(n, rows, kThirds)) return;
  for (int r = 1; r <= rows; ++r) {
    // The first point as the closing knot, between point n - 1 and point 2.
    const Point3 first = NetAnchorPoint(r, 1);
    // Uses point n - 1 because point n repeats the first. For n = 5 the loop replaces controls 12,
    // 13, 1 and 2, so it must follow the pass that wrote them.
    const KnotHandles h =
        TangentHandles(NetAnchorPoint(r, n - 1), first, NetAnchorPoint(r, 2), kThirds);
    SetNetFullPoint(r, 3 * n - 3, h.Before);
    SetNetFullPoint(r, 3 * n - 2, first);
    SetNetFullPoint(r, 1, first);
    SetNetFullPoint(r, 2, h.After);
  }
  count = 3 * n - 2;
}

void BuildBezierColumnsOpen(int columns, int pointsPerColumn, int& count) {
  const int m = pointsPerColumn;
  if (!BuildRowPassLines(columns, m, kThirds)) return;
  for (int c = 1; c <= columns; ++c) {
    // Only Y changes; X and Z keep the handle's reach. For m = 4 these are rows 2 and 9.
    NetRowPassY(2, c) = NetAnchorY(1, c);
    NetRowPassY(3 * m - 3, c) = NetAnchorY(m, c);
  }
  count = 3 * m - 2;
}

}  // namespace selkirn
