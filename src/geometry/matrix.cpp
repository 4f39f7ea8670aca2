// The builders of the object and camera rotation matrices.
#include "geometry/matrix.h"

#include <cmath>

#include "geometry/angle_constants.h"

namespace selkirn {

RotationMatrix ObjectRotationMatrix;
RotationMatrix InverseObjectRotationMatrix;
RotationMatrix CameraMatrix;
RotationMatrix InverseCameraMatrix;

namespace {

struct SinCos {
  double sa, ca, sb, cb, sc, cc;
};

SinCos Evaluate(double a, double b, double c) {
  const double ra = a * kDegreeFactor, rb = b * kDegreeFactor, rc = c * kDegreeFactor;
  return {std::sin(ra), std::cos(ra), std::sin(rb), std::cos(rb), std::sin(rc), std::cos(rc)};
}

float F(double v) { return static_cast<float>(v); }

}  // namespace

void BuildObjectRotationMatrix(double a, double b, double c) {
  const auto [sa, ca, sb, cb, sc, cc] = Evaluate(a, b, c);
  RotationMatrix& m = ObjectRotationMatrix;
  m.M11 = F(cb * cc), m.M12 = F(sa * sb * cc - ca * sc), m.M13 = F(ca * sb * cc + sa * sc);
  m.M21 = F(cb * sc), m.M22 = F(sa * sb * sc + ca * cc), m.M23 = F(ca * sb * sc - sa * cc);
  m.M31 = F(-sb), m.M32 = F(sa * cb), m.M33 = F(ca * cb);
}

void BuildInverseObjectRotationMatrix(double a, double b, double c) {
  const auto [sa, ca, sb, cb, sc, cc] = Evaluate(a, b, c);
  RotationMatrix& m = InverseObjectRotationMatrix;
  m.M11 = F(cb * cc), m.M12 = F(-cb * sc), m.M13 = F(sb);
  m.M21 = F(ca * sc + sa * sb * cc), m.M22 = F(ca * cc - sa * sb * sc), m.M23 = F(-sa * cb);
  m.M31 = F(sa * sc - ca * sb * cc), m.M32 = F(sa * cc + ca * sb * sc), m.M33 = F(ca * cb);
}

void BuildCameraMatrix(double a, double b, double c) {
  const auto [sa, ca, sb, cb, sc, cc] = Evaluate(a, b, c);
  RotationMatrix& m = CameraMatrix;
  m.M11 = F(cb * cc), m.M12 = F(sa * sb * cc + ca * sc), m.M13 = F(sa * sc - ca * sb * cc);
  m.M21 = F(-cb * sc), m.M22 = F(ca * cc - sa * sb * sc), m.M23 = F(ca * sb * sc + sa * cc);
  m.M31 = F(sb), m.M32 = F(-sa * cb), m.M33 = F(ca * cb);
}

}  // namespace selkirn
