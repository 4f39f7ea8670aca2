#include "interaction/pick_coordinates.h"

namespace selkirn {

PickPoint PickCoordinatesOf(const ViewDescriptor& v, double sx, double sy) {
  // The screen sign of an axis undoes itself: sx = cx + sign * u.
  return {v.signX * (sx - v.centreX), v.signY * (sy - v.centreY)};
}

PickRectangle PickRectangleOf(const ViewDescriptor& v, double downX, double downY, double upX, double upY) {
  const PickPoint a = PickCoordinatesOf(v, downX, downY), b = PickCoordinatesOf(v, upX, upY);
  return {a.U, a.V, b.U, b.V};
}

namespace {

bool Between(double c, double a, double b) { return (a <= c && c <= b) || (b <= c && c <= a); }

// Does the segment (pa, pb)-(qa, qb) cross the line a = c within b1..b2?
// a is the coordinate across the side, b the one along it.
bool CrossesSide(double pa, double pb, double qa, double qb, double c, double b1, double b2) {
  const double lo = pa < qa ? pa : qa, hi = pa < qa ? qa : pa;
  if (!(lo <= c && c < hi)) return false;  // half-open: also rules out pa == qa
  const double bc = (c - pa) * ((qb - pb) / (qa - pa)) + pb;
  return Between(bc, b1, b2);
}

}  // namespace

bool SegmentCrossesRectangle(double pu, double pv, double qu, double qv, double x1, double y1, double x2,
                             double y2) {
  return CrossesSide(pv, pu, qv, qu, y1, x1, x2) || CrossesSide(pv, pu, qv, qu, y2, x1, x2) ||
         CrossesSide(pu, pv, qu, qv, x1, y1, y2) || CrossesSide(pu, pv, qu, qv, x2, y1, y2);
}

}  // namespace selkirn
