#include "geometry/handles.h"

#include "geometry/net_access.h"
#include "geometry/tangent_handles.h"
#include "model/tables.h"
#include "platform/runtime.h"

namespace selkirn {
namespace {

HandleFactors CurrentFactors() { return {HandleFactorBefore, HandleFactorAfter}; }

// The join pass over line p (second index p) of n knots.
void JoinRuns(int p, int n, HandleFactors f) {
  auto knot = [p](int r) { return NetAnchorPoint(r, p); };
  auto put = [p](int s, const Point3& q) { SetNetRowPassPoint(s, p, q); };
  const float fp = static_cast<float>(p);
  int r = 1;
  while (r <= n) {
    if (NetAnchorX(r, 0) == 0) {
      ++r;
      continue;
    }
    int e = r + 1;
    while (e <= n && NetAnchorX(e, 0) != 0) ++e;
    if (e > n) {  // no closing row: the run stays as the first pass built it
      ++r;
      continue;
    }
    if (r == 1) {  // no row before the run
      r = e + 1;
      continue;
    }
    const KnotHandles h =
        TangentHandles(knot(r - 1), knot(r), knot(e), f, StraightTest::ZeroChordOnly);
    const float first = NetAnchorY(r, 0), last = NetAnchorZ(r, 0);
    if (fp == first || fp == last) {
      put(3 * r - 3, h.Before);
      put(3 * e - 4, h.After);  // the handle after the run's last row, e - 1
    } else {
      put(3 * r - 3, h.Before);
      put(3 * r - 1, h.After);
      if (first < fp && fp < last) {
        for (int q = r + 1; q < e; ++q) {
          put(3 * q - 3, h.Before);
          put(3 * q - 1, h.After);
        }
      }
    }
    r = e + 1;
  }
}

}  // namespace

void BuildBezierHandlesAlongRows(int pointsPerRow, int rows, int& result) {
  const int n = rows;
  if (n < 3 || pointsPerRow < 1) return;
  if (!NetFitsRowPass(pointsPerRow, n)) platform::Raise(platform::ErrSubscript);
  const HandleFactors f = CurrentFactors();
  for (int p = 1; p <= pointsPerRow; ++p) {
    BuildTangentLine(
        n, f, [p](int r) { return NetAnchorPoint(r, p); },
        [p](int s, const Point3& q) { SetNetRowPassPoint(s, p, q); });
  }
  result = 3 * n - 2;
  for (int p = 1; p <= pointsPerRow; ++p) JoinRuns(p, n, f);
}

void BuildBezierHandlesAcrossRows(int pointsPerRow, int rows, int& result) {
  const int n = pointsPerRow;
  if (n < 3 || rows < 1) return;
  if (!NetFitsFullNet(n, rows)) platform::Raise(platform::ErrSubscript);
  const HandleFactors f = CurrentFactors();
  for (int r = 1; r <= rows; ++r) {
    BuildTangentLine(
        n, f, [r](int j) { return NetAnchorPoint(r, j); },
        [r](int s, const Point3& q) { SetNetFullPoint(r, s, q); });
  }
  result = 3 * n - 2;
}

}  // namespace selkirn
