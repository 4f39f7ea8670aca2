#include "views/persp_projection.h"

#include <cmath>

#include "model/state.h"
#include "views/form1.h"

namespace selkirn {

Turn Turn::About(int axis, double degrees) {
  Turn t;
  const double r = degrees * 0.017453292519943295, c = std::cos(r), s = std::sin(r);
  const int u = (axis + 1) % 3, v = (axis + 2) % 3;
  t.m[u][u] = c, t.m[u][v] = -s;
  t.m[v][u] = s, t.m[v][v] = c;
  return t;
}

Turn Turn::After(const Turn& first) const {
  Turn t;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) t.m[i][j] = m[i][0] * first.m[0][j] + m[i][1] * first.m[1][j] + m[i][2] * first.m[2][j];
  return t;
}

void Turn::Apply(double& x, double& y, double& z) const {
  const double a = x, b = y, c = z;
  x = m[0][0] * a + m[0][1] * b + m[0][2] * c;
  y = m[1][0] * a + m[1][1] * b + m[1][2] * c;
  z = m[2][0] * a + m[2][1] * b + m[2][2] * c;
}

PerspProjection::PerspProjection(const Point3& rotation)
    : picture_(Form1.Picture4),
      cx_(float(picture_.ScaleWidth() / 2)),
      cy_(float(picture_.ScaleHeight() / 2)),
      f_(ProjectionDistance),
      k_(ProjectionZoom),
      // The object turns about Z, then X, then Y; the camera about X, Y
      // and Z by the negated view angles.
      object_(Turn::About(1, rotation.Y).After(Turn::About(0, rotation.X)).After(Turn::About(2, rotation.Z))),
      camera_(Turn::About(2, -ViewAngleZ).After(Turn::About(1, -ViewAngleY)).After(Turn::About(0, -ViewAngleX))) {}

CameraPoint PerspProjection::ToCamera(const Point3& p, const Point3& offset) const {
  double x = WorldScale * p.X + offset.X, y = WorldScale * p.Y + offset.Y, z = WorldScale * p.Z + offset.Z;
  object_.Apply(x, y, z);
  x -= WorldScale * EyeX;
  y -= WorldScale * EyeY;
  z = WorldScale * EyeZ - z;
  camera_.Apply(x, y, z);
  return {float(x), float(y), float(z)};
}

ScreenPoint PerspProjection::Project(const CameraPoint& q) const {
  const double d = f_ + q.z;
  const float X = float(cx_ + f_ * q.x / d), Y = float(cy_ - f_ * q.y / d);
  return {float(cx_ + k_ * (X - cx_)), float(cy_ - k_ * (cy_ - Y))};
}

namespace {

void Retain(const std::vector<CameraPoint>& q, bool closed, std::vector<CameraPoint>& kept) {
  kept.clear();
  const size_t m = q.size();
  const size_t segments = closed ? m : (m == 0 ? 0 : m - 1);
  for (size_t s = 0; s < segments; ++s) {
    const CameraPoint& a = q[s];
    const CameraPoint& b = q[(s + 1) % m];
    if (a.Visible()) kept.push_back(a);
    if (a.Visible() != b.Visible()) {
      const float t = a.z / (a.z - b.z);
      kept.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0});
    }
  }
  if (!closed && m > 0 && q[m - 1].Visible()) kept.push_back(q[m - 1]);
}

}  // namespace

void DrawChain(const PerspProjection& projection, const std::vector<CameraPoint>& chain, bool closed,
               platform::Color colour) {
  static std::vector<CameraPoint> kept;  // one drawing at a time
  Retain(chain, closed, kept);
  if (kept.empty()) return;
  platform::PictureBox& picture = projection.Picture();
  const size_t lines = closed ? kept.size() : kept.size() - 1;
  for (size_t i = 0; i < lines; ++i) {
    const ScreenPoint a = projection.Project(kept[i]), b = projection.Project(kept[(i + 1) % kept.size()]);
    picture.Line(a.X, a.Y, b.X, b.Y, colour);
  }
}

}  // namespace selkirn
