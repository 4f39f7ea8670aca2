// The depth of a picture point: the ray from the eye through the point,
// met with the plane of three camera-space corners of the polygon.
//
// The render window shows a camera-space point (x, y, z) at
// (cx + K F x / z, cy - K F y / z), so the picture point (px, py) lies on
// the ray ((px - cx) / K, (cy - py) / K, F). Depths are never interpolated:
// every pixel meets the plane afresh.
#pragma once
#include <cmath>

#include "geometry/point3.h"

namespace selkirn {

// A x + B y + C z + D = 0; (A, B, C) is not normalised.
struct CameraPlane {
  double A = 0, B = 0, C = 0, D = 0;
};

// (A, B, C) = (b - a) x (c - a), D = -(A, B, C).a, written out as the
// renderer has always formed them.
inline CameraPlane PlaneThrough(const Point3& a, const Point3& b, const Point3& c) {
  CameraPlane p;
  p.A = double(a.Y) * (double(b.Z) - c.Z) + double(b.Y) * (double(c.Z) - a.Z) + double(c.Y) * (double(a.Z) - b.Z);
  p.B = double(a.Z) * (double(b.X) - c.X) + double(b.Z) * (double(c.X) - a.X) + double(c.Z) * (double(a.X) - b.X);
  p.C = double(a.X) * (double(b.Y) - c.Y) + double(b.X) * (double(c.Y) - a.Y) + double(c.X) * (double(a.Y) - b.Y);
  p.D = double(a.X) * (double(c.Y) * b.Z - double(c.Z) * b.Y) + double(a.Y) * (double(c.Z) * b.X - double(c.X) * b.Z) +
        double(a.Z) * (double(c.X) * b.Y - double(c.Y) * b.X);
  return p;
}

// The unit ray through picture points, for one projection (zoom k, distance f).
class PixelRays {
 public:
  PixelRays(double cx, double cy, double k, double f) : cx_(cx), cy_(cy), perZoom_(1 / k), f_(f) {}
  // u := the unit ray through (px, py).
  void Through(double px, double py, double& ux, double& uy, double& uz) const {
    const double dx = (px - cx_) * perZoom_, dy = (cy_ - py) * perZoom_;
    const double inv = 1 / std::sqrt(dx * dx + dy * dy + f_ * f_);
    ux = dx * inv, uy = dy * inv, uz = f_ * inv;
  }

 private:
  double cx_, cy_, perZoom_, f_;
};

}  // namespace selkirn
