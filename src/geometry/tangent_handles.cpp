/*
 * Computes a knot's handles by addressing coordinates by index, so one loop serves whichever axis
 * dominates the chord; the halfway points for a line's ends are plain averages.
 */
#include "geometry/tangent_handles.h"

namespace selkirn {
namespace {

float& Axis(Point3& p, int k) { return k == 0 ? p.X : k == 1 ? p.Y : p.Z; }
float Axis(const Point3& p, int k) { return k == 0 ? p.X : k == 1 ? p.Y : p.Z; }

}  // namespace

KnotHandles TangentHandles(const Point3& a, const Point3& p, const Point3& b, HandleFactors f,
                           StraightTest test) {
  const Point3 d{b.X - a.X, b.Y - a.Y, b.Z - a.Z};
  int k = 0;
  float square = d.X * d.X;
  if (d.Y * d.Y > square) k = 1, square = d.Y * d.Y;
  if (d.Z * d.Z > square) k = 2, square = d.Z * d.Z;

  const bool straight =
      test == StraightTest::On ? static_cast<double>(square) <= 0.2 : Axis(d, k) == 0.0f;
  // Leaving here also guards the divisions by dk below: past this point the dominant difference is
  // nonzero under either test.
  if (straight) return {p, p, true};

  const float dk = Axis(d, k);
  // With a, p, b on the X axis at 0, 3, 9 and both factors 1, dk is 9, before is 1 and after is 2,
  // so the handles land at 2 and 5.
  const float before = f.Before * (Axis(p, k) - Axis(a, k)) / 3.0f;
  const float after = f.After * (Axis(b, k) - Axis(p, k)) / 3.0f;
  KnotHandles h{p, p, false};
  for (int j = 0; j < 3; ++j) {
    Axis(h.Before, j) = Axis(p, j) - before * Axis(d, j) / dk;
    Axis(h.After, j) = Axis(p, j) + after * Axis(d, j) / dk;
  }
  return h;
}

Point3 Midpoint(const Point3& p, const Point3& q) {
  return {(p.X + q.X) / 2.0f, (p.Y + q.Y) / 2.0f, (p.Z + q.Z) / 2.0f};
}

}  // namespace selkirn
