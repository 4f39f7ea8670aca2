#include "geometry/handles.h"

#include "geometry/net_access.h"
#include "geometry/net_passes.h"

namespace selkirn {
namespace {

// The handles of the run of rows r..e - 1 on line p (second index p), from
// the chord between row r - 1 and the closing row e.
void JoinRun(int p, int r, int e, HandleFactors f) {
  auto knot = [p](int row) { return NetAnchorPoint(row, p); };
  auto put = [p](int s, const Point3& q) { SetNetRowPassPoint(s, p, q); };
  const KnotHandles h =
      TangentHandles(knot(r - 1), knot(r), knot(e), f, StraightTest::ZeroChordOnly);
  const float fp = static_cast<float>(p);
  const float first = NetAnchorY(r, 0), last = NetAnchorZ(r, 0);
  put(3 * r - 3, h.Before);
  if (fp == first || fp == last) {
    put(3 * e - 4, h.After);  // the handle after the run's last row, e - 1
    return;
  }
  put(3 * r - 1, h.After);
  if (first < fp && fp < last) {
    for (int q = r + 1; q < e; ++q) {
      put(3 * q - 3, h.Before);
      put(3 * q - 1, h.After);
    }
  }
}

// The join pass over line p of n knots.
void JoinRuns(int p, int n, HandleFactors f) {
  for (int r = 1; r <= n; ++r) {
    if (NetAnchorX(r, 0) == 0) continue;
    int e = r + 1;  // the closing row: the next one of group 0
    while (e <= n && NetAnchorX(e, 0) != 0) ++e;
    if (e > n) return;  // never closed: the run keeps the handles of the first pass
    if (r > 1) JoinRun(p, r, e, f);  // a run from row 1 has no row before it
    r = e;
  }
}

}  // namespace

void BuildBezierHandlesAlongRows(int pointsPerRow, int rows, int& result, HandleFactors f) {
  if (!BuildRowPassLines(pointsPerRow, rows, f)) return;
  result = 3 * rows - 2;
  for (int p = 1; p <= pointsPerRow; ++p) JoinRuns(p, rows, f);
}

void BuildBezierHandlesAcrossRows(int pointsPerRow, int rows, int& result, HandleFactors f) {
  if (BuildFullNetRows(pointsPerRow, rows, f)) result = 3 * pointsPerRow - 2;
}

}  // namespace selkirn
