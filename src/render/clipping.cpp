/*
 * Cuts a polygon in two stages, walking its edges in order and writing the surviving points to
 * another list. The depth clip works on camera-space points before the perspective division and
 * leaves its result in PolygonWork. The screen clip works on projected points, first along x and
 * then along y, with ScreenClipCorners as the list between. The outcodes tell which bounds a point
 * lies beyond, and the renderers also use them to drop whole polygons.
 */
#include "render/clipping.h"

#include "render/render_tables.h"

namespace selkirn {

//-----------------------------------------------------------------------------
// [SECTION] Depth range
//-----------------------------------------------------------------------------

void ComputeDepthOutcode(double z, double nearBound, double farBound, int16_t& code) {
  code = 0;
  if (z < nearBound) code |= 1;
  if (z > farBound) code |= 2;
}

namespace {

// (x, y, z) of the moving point onto the plane z = bound, interpolated from the fixed one.
void MoveToPlane(float fx, float fy, float fz, float& x, float& y, float& z, double bound) {
  // The two points must differ in z; the polygon clip sees to that by skipping edges with both
  // ends beyond the same bound. With fz = 5, z = -3 and bound = 1, t = -4 / -8 = 0.5, the middle
  // of the segment.
  const double t = (bound - fz) / (double(z) - fz);
  x = float(fx + (double(x) - fx) * t);
  y = float(fy + (double(y) - fy) * t);
  // The bound is assigned, not interpolated, so rounding cannot leave the point just outside it.
  z = float(bound);
}

void MoveByCode(float fx, float fy, float fz, float& x, float& y, float& z, double nearBound, double farBound,
                int16_t code) {
  if (code & 2) MoveToPlane(fx, fy, fz, x, y, z, farBound);
  if (code & 1) MoveToPlane(fx, fy, fz, x, y, z, nearBound);
}

}  // namespace

void MoveSegmentEndToDepthPlane(float x1, float y1, float z1, float& x2, float& y2, float& z2, double nearBound,
                                double farBound, int16_t code) {
  MoveByCode(x1, y1, z1, x2, y2, z2, nearBound, farBound, code);
}

void MoveSegmentStartToDepthPlane(float& x1, float& y1, float& z1, float x2, float y2, float z2, double nearBound,
                                  double farBound, int16_t code) {
  MoveByCode(x2, y2, z2, x1, y1, z1, nearBound, farBound, code);
}

void ClipPolygonToDepthRange(int& count, const Point3* points) {
  int out = 0;
  const auto emit = [&out](const Point3& p) {
    if (out < kPolygonWorkLast) PolygonWork(++out) = p;
  };
  for (int i = 1; i <= count; ++i) {
    // p and q are copies, so the moves below leave the input list as it was; FillPolygonFlat still
    // reads CameraCorners afterwards.
    Point3 p = points[i], q = points[i == count ? 1 : i + 1];
    int16_t cp, cq;
    ComputeDepthOutcode(p.Z, kDepthNear, kDepthFarBound, cp);
    ComputeDepthOutcode(q.Z, kDepthNear, kDepthFarBound, cq);
    if (cp & cq) continue;  // both beyond the same bound
    if ((cp | cq) == 0) {
      emit(p);
      continue;
    }
    // p is moved first, so a q beyond the other bound is then moved from a p already in range. An
    // edge with z from 0 to 4000000 yields two points, at z = 1 and z = 3100000.
    if (cp) MoveSegmentStartToDepthPlane(p.X, p.Y, p.Z, q.X, q.Y, q.Z, kDepthNear, kDepthFarBound, cp);
    emit(p);
    if (cq) {
      MoveSegmentEndToDepthPlane(p.X, p.Y, p.Z, q.X, q.Y, q.Z, kDepthNear, kDepthFarBound, cq);
      emit(q);
    }
  }
  count = out;
}

//-----------------------------------------------------------------------------
// [SECTION] Screen rectangle
//-----------------------------------------------------------------------------

void ComputeScreenOutcode(float x, float y, float xmin, float ymin, float xmax, float ymax, int16_t& code) {
  code = 0;
  if (x < xmin) code |= 8;
  if (x > xmax) code |= 4;
  if (y < ymin) code |= 2;
  if (y > ymax) code |= 1;
}

namespace {

// One axis of a point: X for the first pass, Y for the second.
template <bool kAlongX>
float& Axis(Point3& p) {
  if constexpr (kAlongX) return p.X; else return p.Y;
}

// The point of PQ where the pass's coordinate equals bound.
template <bool kAlongX>
Point3 AtLine(Point3 p, Point3 q, float bound) {
  // Called only when the two coordinates differ, so the divisor is not zero.
  const double t = (double(bound) - Axis<kAlongX>(p)) / (double(Axis<kAlongX>(q)) - Axis<kAlongX>(p));
  Point3 r;
  if constexpr (kAlongX) {
    r.Y = float(p.Y + (double(q.Y) - p.Y) * t);
  } else {
    r.X = float(p.X + (double(q.X) - p.X) * t);
  }
  r.Z = float(p.Z + (double(q.Z) - p.Z) * t);
  Axis<kAlongX>(r) = bound;
  return r;
}

// One Sutherland-Hodgman pass against both bounds of one axis.
template <bool kAlongX>
int ClipPass(const Point3* in, int count, Point3* out, int outLast, float lo, float hi) {
  int n = 0;
  const auto emit = [&](const Point3& p) {
    if (n < outLast) out[++n] = p;
  };
  for (int i = 1; i <= count; ++i) {
    Point3 p = in[i], q = in[i == count ? 1 : i + 1];
    const float a = Axis<kAlongX>(p), b = Axis<kAlongX>(q);
    if (lo <= a && a <= hi) {
      emit(p);
      if (b > hi) emit(AtLine<kAlongX>(p, q, hi));
      if (b < lo) emit(AtLine<kAlongX>(p, q, lo));
    } else if (a < lo) {
      // An edge can cross the whole strip: a = -5 and b = 15 against 0..10 give points at 0 and
      // then 10, which keeps the outline in order.
      if (b > lo) emit(AtLine<kAlongX>(p, q, lo));
      if (b > hi) emit(AtLine<kAlongX>(p, q, hi));
    } else {
      if (b < hi) emit(AtLine<kAlongX>(p, q, hi));
      if (b < lo) emit(AtLine<kAlongX>(p, q, lo));
    }
  }
  return n;
}

}  // namespace

void ClipPolygonToScreen(float xmin, float ymin, float xmax, float ymax, int& count, Point3* points, int lastIndex) {
  if (count <= 0) return;
  // The passes need separate lists, because a pass can write more points than it has read so far.
  const int m = ClipPass<true>(points, count, &ScreenClipCorners(0), kClipListLast, xmin, xmax);
  count = ClipPass<false>(&ScreenClipCorners(0), m, points, lastIndex, ymin, ymax);
}

}  // namespace selkirn
