/*
 * Turns three angles in degrees into 3 by 3 rotation matrices, written out as finished products
 * instead of multiplied at run time. The builders overwrite shared globals that the Apply
 * templates of the header read, so a build for the current angles has to come before points are
 * transformed.
 */
#include "geometry/matrix.h"

#include <cmath>

#include "geometry/angle_constants.h"
#include "platform/state_reset.h"

namespace selkirn {

RotationMatrix ObjectRotationMatrix;
RotationMatrix InverseObjectRotationMatrix;
RotationMatrix CameraMatrix;
RotationMatrix InverseCameraMatrix;
SELKIRN_STATE(ObjectRotationMatrix, InverseObjectRotationMatrix, CameraMatrix, InverseCameraMatrix);

namespace {

// Evaluate fills these by position and the structured bindings unpack them by position, so all
// three orders must change together.
struct SinCos {
  double sa, ca, sb, cb, sc, cc;
};

SinCos Evaluate(double a, double b, double c) {
  const double ra = a * kDegreeFactor, rb = b * kDegreeFactor, rc = c * kDegreeFactor;
  return {std::sin(ra), std::cos(ra), std::sin(rb), std::cos(rb), std::sin(rc), std::cos(rc)};
}

// Rounds once, after the whole double expression; the explicit cast is needed because brace
// initialisation rejects narrowing a double to a float.
float F(double v) { return static_cast<float>(v); }

// Rz(-c)Ry(-b)Rx(-a).
RotationMatrix CameraRotationFor(double a, double b, double c) {
  const auto [sa, ca, sb, cb, sc, cc] = Evaluate(a, b, c);
  // Equals ObjectRotationFor(-a, -b, -c): products of two sines keep their sign, terms with one or
  // three sines flip it.
  return {F(cb * cc),  F(sa * sb * cc + ca * sc), F(sa * sc - ca * sb * cc),
          F(-cb * sc), F(ca * cc - sa * sb * sc), F(ca * sb * sc + sa * cc),
          F(sb),       F(-sa * cb),               F(ca * cb)};
}

}  // namespace

RotationMatrix ObjectRotationFor(double a, double b, double c) {
  // With a = b = 0 and c = 90, M12 is -1 and M21 is 1, so (1, 0, 0) turns to (0, 1, 0), within
  // rounding.
  const auto [sa, ca, sb, cb, sc, cc] = Evaluate(a, b, c);
  return {F(cb * cc), F(sa * sb * cc - ca * sc), F(ca * sb * cc + sa * sc),
          F(cb * sc), F(sa * sb * sc + ca * cc), F(ca * sb * sc - sa * cc),
          F(-sb),     F(sa * cb),                F(ca * cb)};
}

RotationMatrix Transposed(const RotationMatrix& m) {
  return {m.M11, m.M21, m.M31, m.M12, m.M22, m.M32, m.M13, m.M23, m.M33};
}

void BuildObjectRotationMatrix(double a, double b, double c) {
  ObjectRotationMatrix = ObjectRotationFor(a, b, c);
}

void BuildInverseObjectRotationMatrix(double a, double b, double c) {
  // For equal angles this undoes CameraMatrix, not ObjectRotationMatrix.
  InverseObjectRotationMatrix = Transposed(CameraRotationFor(a, b, c));
}

void BuildCameraMatrix(double a, double b, double c) { CameraMatrix = CameraRotationFor(a, b, c); }

}  // namespace selkirn
