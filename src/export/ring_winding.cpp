/*
 * Finds the sense of a ring by measuring its first two points as angles about the centroid, in the
 * plane of two coordinate axes. One pass over the points gives both the centroid and the extents
 * that choose the plane; the remaining points have no further say in the result.
 */
#include "export/ring_winding.h"

#include <algorithm>
#include <cmath>

#include "model/tables.h"

namespace selkirn {

namespace {

// The 15-digit pi of the original degree conversion.
constexpr double kPi15 = 3.14159265358979;

// The plane of a ring, by its two axes: 0 X, 1 Y, 2 Z.
struct RingPlane {
  int a, b;
};

// The largest pair sum leaves out the axis of least extent: 5, 1, 3 gives 8, 6, 4 and so XZ. Equal
// extents fall through to YZ.
RingPlane ChoosePlane(float dX, float dY, float dZ) {
  const float sXZ = dZ + dX, sXY = dY + dX, sYZ = dY + dZ;
  constexpr RingPlane XZ{0, 2}, XY{0, 1}, YZ{2, 1};
  if (sXZ > sXY) return sXZ > sYZ ? XZ : YZ;
  return sXY > sYZ ? XY : YZ;
}

float Axis(const Point3& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }

}  // namespace

double PlaneAngle(float a, float b) {
  const double axisAngle = b >= 0 ? 90.0 : 270.0;
  if (a == 0) return axisAngle;
  const float sum = b * b + a * a;  // single precision, like the coordinates
  const double h = std::sqrt(double(sum));
  const double s = std::fabs(double(b)) / h;
  const double rest = 1 - s * s;
  if (rest == 0) return axisAngle;  // the square of a was lost beside b's
  // This is the arcsine of s written with atan, an acute angle that the signs then place: (-1, -1)
  // gives 45, so 225.
  const double t = std::atan(s / std::sqrt(rest)) * 180 / kPi15;
  if (a > 0) return b >= 0 ? t : 360 - t;
  return b >= 0 ? 180 - t : 180 + t;
}

int16_t EvalPlaneAngle(float a1, float b1, float a2, float b2) {
  const double phi1 = PlaneAngle(a1, b1), phi2 = PlaneAngle(a2, b2);
  const double e = phi1 + 180;
  if (e <= 360) return phi1 <= phi2 && phi2 <= e ? 1 : 2;
  // The half-turn runs past 360 here, so the opposite half is tested: from 270, only angles
  // strictly between 90 and 270 give 2.
  return e - 360 < phi2 && phi2 < phi1 ? 2 : 1;
}

int16_t ComputeRingWinding(int32_t row, int32_t n) {
  if (n < 2 || !IsTableRow(row)) return 1;
  n = std::min(n, int32_t(kLastPointSlot));
  const Point3& first = PointTable(row, 1);
  float sx = 0, sy = 0, sz = 0;
  Point3 lo = first, hi = first;
  for (int32_t k = 1; k <= n; ++k) {
    const Point3& p = PointTable(row, k);
    sx += p.X, sy += p.Y, sz += p.Z;
    lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y), std::min(lo.Z, p.Z)};
    hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y), std::max(hi.Z, p.Z)};
  }
  const Point3 centre{sx / float(n), sy / float(n), sz / float(n)};
  const RingPlane plane = ChoosePlane(hi.X - lo.X, hi.Y - lo.Y, hi.Z - lo.Z);
  const Point3& second = PointTable(row, 2);
  return EvalPlaneAngle(Axis(first, plane.a) - Axis(centre, plane.a), Axis(first, plane.b) - Axis(centre, plane.b),
                        Axis(second, plane.a) - Axis(centre, plane.a),
                        Axis(second, plane.b) - Axis(centre, plane.b));
}

}  // namespace selkirn
