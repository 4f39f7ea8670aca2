#include "geometry/nets.h"

#include "geometry/net_access.h"
#include "geometry/tangent_handles.h"
#include "platform/runtime.h"

namespace selkirn {
namespace {

constexpr HandleFactors kThirds{1, 1};

// Builds rows 1..rows of n knots into the full net; closes each ring when asked.
void BuildRows(int n, int rows, int& count, bool closed) {
  if (n < 3 || rows < 1) return;
  if (!NetFitsFullNet(n, rows)) platform::Raise(platform::ErrSubscript);
  for (int r = 1; r <= rows; ++r) {
    auto knot = [r](int j) { return NetAnchorPoint(r, j); };
    auto put = [r](int s, const Point3& p) { SetNetFullPoint(r, s, p); };
    BuildTangentLine(n, kThirds, knot, put);
    if (closed) {
      // The first point as the closing knot, between point n - 1 and point 2.
      const Point3 first = knot(1);
      const KnotHandles h = TangentHandles(knot(n - 1), first, knot(2), kThirds);
      put(3 * n - 3, h.Before);
      put(3 * n - 2, first);
      put(1, first);
      put(2, h.After);
    }
  }
  count = 3 * n - 2;
}

}  // namespace

void BuildBezierRowsOpen(int pointsPerRow, int rows, int& count) {
  BuildRows(pointsPerRow, rows, count, false);
}

void BuildBezierRowsClosed(int pointsPerRow, int rows, int& count) {
  BuildRows(pointsPerRow, rows, count, true);
}

void BuildBezierColumnsOpen(int columns, int pointsPerColumn, int& count) {
  const int m = pointsPerColumn;
  if (m < 3 || columns < 1) return;
  if (!NetFitsRowPass(columns, m)) platform::Raise(platform::ErrSubscript);
  for (int c = 1; c <= columns; ++c) {
    BuildTangentLine(
        m, kThirds, [c](int j) { return NetAnchorPoint(j, c); },
        [c](int s, const Point3& p) { SetNetRowPassPoint(s, c, p); });
  }
  for (int c = 1; c <= columns; ++c) {
    NetRowPassY(2, c) = NetAnchorY(1, c);
    NetRowPassY(3 * m - 3, c) = NetAnchorY(m, c);
  }
  count = 3 * m - 2;
}

}  // namespace selkirn
