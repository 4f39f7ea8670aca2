#include "render/inverse_camera_matrix.h"

#include <cmath>

#include "geometry/angle_constants.h"
#include "geometry/matrix.h"

namespace selkirn {

void BuildInverseCameraMatrix(double a, double b, double c) {
  const double ra = a * kDegreeFactor, rb = b * kDegreeFactor, rc = c * kDegreeFactor;
  const double sa = std::sin(ra), ca = std::cos(ra);
  const double sb = std::sin(rb), cb = std::cos(rb);
  const double sc = std::sin(rc), cc = std::cos(rc);
  auto f = [](double v) { return static_cast<float>(v); };
  RotationMatrix& m = InverseCameraMatrix;
  m.M11 = f(cb * cc), m.M12 = f(cb * sc), m.M13 = f(-sb);
  m.M21 = f(sa * sb * cc - ca * sc), m.M22 = f(ca * cc + sa * sb * sc), m.M23 = f(sa * cb);
  m.M31 = f(sa * sc + ca * sb * cc), m.M32 = f(ca * sb * sc - sa * cc), m.M33 = f(ca * cb);
}

}  // namespace selkirn
