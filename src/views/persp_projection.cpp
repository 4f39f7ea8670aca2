#include "views/persp_projection.h"

#include <algorithm>
#include <cmath>

#include "geometry/bezier.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/state_reset.h"
#include "views/form1.h"
#include "views/draw_list.h"
#include "views/persp_rotation.h"
#include "views/redraw_polyline.h"

namespace selkirn {

float PerspCentreX = 0, PerspCentreY = 0;
SELKIRN_STATE(PerspCentreX, PerspCentreY);

//-----------------------------------------------------------------------------
// [SECTION] The chain
//-----------------------------------------------------------------------------

bool CameraPoint::Finite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

Turn Turn::About(int axis, double degrees) {
  Turn t;
  const double r = degrees * 0.017453292519943278, c = std::cos(r), s = std::sin(r);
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
    : picture_(&Form1.Picture4),
      cx_(float(picture_->ScaleWidth() / 2)),
      cy_(float(picture_->ScaleHeight() / 2)),
      f_(ProjectionDistance),
      k_(ProjectionZoom),
      // The object turns about Z, then X, then Y; the camera about X, Y
      // and Z by the negated view angles.
      object_(Turn::About(1, rotation.Y).After(Turn::About(0, rotation.X)).After(Turn::About(2, rotation.Z))),
      camera_(Turn::About(2, -ViewAngleZ).After(Turn::About(1, -ViewAngleY)).After(Turn::About(0, -ViewAngleX))) {
  PerspCentreX = cx_;
  PerspCentreY = cy_;
}

PerspProjection PerspProjection::TurnedBy(float da, float db, float dc) {
  return PerspProjection({ObjectRotationX + da, ObjectRotationY + db, float(ObjectRotationZ + dc)});
}

PerspProjection PerspProjection::ZoomingCameraPoints() const {
  PerspProjection p = *this;
  p.zoomFirst_ = true;
  return p;
}

CameraPoint PerspProjection::ToCamera(const Point3& p, const Point3& offset) const {
  double x = WorldScale * p.X + offset.X, y = WorldScale * p.Y + offset.Y, z = WorldScale * p.Z + offset.Z;
  object_.Apply(x, y, z);
  x -= WorldScale * EyeX;
  y -= WorldScale * EyeY;
  z = WorldScale * EyeZ - z;
  camera_.Apply(x, y, z);
  if (zoomFirst_) x *= k_, y *= k_, z *= k_;
  return {float(x), float(y), float(z)};
}

void PerspProjection::ToCameraRow(const Point3* p, size_t n, const Point3& offset, CameraPoint* out) const {
  // ToCamera's steps, with the per-row values read once.
  const float ws = WorldScale;
  const double ex = ws * EyeX, ey = ws * EyeY, ez = ws * EyeZ;
  const Turn object = object_, camera = camera_;
  const bool zoomFirst = zoomFirst_;
  const double k = k_;
  for (size_t i = 0; i < n; ++i) {
    double x = ws * p[i].X + offset.X, y = ws * p[i].Y + offset.Y, z = ws * p[i].Z + offset.Z;
    object.Apply(x, y, z);
    x -= ex;
    y -= ey;
    z = ez - z;
    camera.Apply(x, y, z);
    if (zoomFirst) x *= k, y *= k, z *= k;
    out[i] = {float(x), float(y), float(z)};
  }
}

ScreenPoint PerspProjection::ToPicture(const CameraPoint& q) const {
  const double d = f_ + q.z;
  return {float(cx_ + f_ * q.x / d), float(cy_ - f_ * q.y / d)};
}

ScreenPoint PerspProjection::Zoomed(const ScreenPoint& s) const {
  return {float(cx_ + k_ * (s.X - cx_)), float(cy_ - k_ * (cy_ - s.Y))};
}

ScreenPoint PerspProjection::Project(const CameraPoint& q) const {
  const ScreenPoint s = ToPicture(q);
  return zoomFirst_ ? s : Zoomed(s);
}

Point3 PlacementOf(int32_t row) {
  const Point3 p = IsTableRow(row) ? ElementTable(row).Position : Point3{};
  return {WorldScale * p.X, WorldScale * p.Y, WorldScale * p.Z};
}

Point3 PlaceByRow(int32_t row) {
  const Point3 p = PlacementOf(row);
  RowOffsetX = p.X;
  RowOffsetY = p.Y;
  RowOffsetZ = p.Z;
  return {RowOffsetX, RowOffsetY, RowOffsetZ};
}

platform::Color RowColour(int32_t row) {
  const Colour3& c = ElementTable(row).Colour;
  auto channel = [](float v) { return int(std::clamp(std::nearbyint(double(v)), 0.0, 255.0)); };
  return platform::RGB(channel(c.R), channel(c.G), channel(c.B));
}

//-----------------------------------------------------------------------------
// [SECTION] Straight chains (kept in front of the picture plane)
//-----------------------------------------------------------------------------

namespace {

struct Kept {
  CameraPoint q;
  bool startsRun = false;  // no line joins it to the point before
};

// The chain's points kept by the depth rule, in order; returns whether a
// point that is not a number broke it.
bool Retain(const std::vector<CameraPoint>& q, bool closed, std::vector<Kept>& kept) {
  kept.clear();
  bool broken = false, runOpen = false;
  auto keep = [&](const CameraPoint& p) {
    kept.push_back({p, !runOpen});
    runOpen = true;
  };
  auto brk = [&] {
    if (runOpen) broken = true;
    runOpen = false;
  };
  const size_t m = q.size();
  const size_t segments = closed ? m : (m == 0 ? 0 : m - 1);
  for (size_t s = 0; s < segments; ++s) {
    const CameraPoint& a = q[s];
    const CameraPoint& b = q[(s + 1) % m];
    if (!a.Finite()) {
      brk();
      continue;
    }
    if (a.Visible()) keep(a);
    if (b.Finite() && a.Visible() != b.Visible()) {
      const float t = a.z / (a.z - b.z);
      keep({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0});
    }
  }
  if (!closed && m > 0) {
    if (!q[m - 1].Finite()) brk();
    else if (q[m - 1].Visible()) keep(q[m - 1]);
  }
  for (size_t i = 1; i < kept.size(); ++i) broken = broken || kept[i].startsRun;
  return broken;
}

}  // namespace

namespace {

// A chain whose points are all numbers in front of the picture plane keeps
// every point and breaks nowhere: its segments join point to point. Returns
// false (having drawn nothing) when a point gets no pixel from the projection.
bool DrawFrontChain(const PerspProjection& projection, const std::vector<CameraPoint>& chain, bool closed,
                    platform::Color colour) {
  const size_t m = chain.size();
  thread_local std::vector<ScreenPoint> s;  // one drawing at a time in each thread
  s.resize(m);
  for (size_t i = 0; i < m; ++i) {
    s[i] = projection.Project(chain[i]);
    if (!std::isfinite(s[i].X) || !std::isfinite(s[i].Y)) return false;
  }
  const size_t segments = closed ? m : m - 1;
  if (segments == 0) return true;
  PicturePen picture(projection.Picture());
  // As below: runs of near segments as pixels, the last segment a Line.
  thread_local std::vector<platform::Canvas::PixelXY> run;
  run.clear();
  const uint32_t pixel = platform::ToPixel(colour);
  auto flush = [&] {
    if (run.size() > 1) picture.PixelPolyline(run.data(), int32_t(run.size()), pixel);
    run.clear();
  };
  PixelPoint pa = PixelOf(s[0]);
  for (size_t k = 0; k + 1 < segments; ++k) {
    const PixelPoint pb = PixelOf(s[k + 1]);
    if (!pa.near || !pb.near) {
      flush();
      picture.Line(s[k].X, s[k].Y, s[k + 1].X, s[k + 1].Y, colour);
    } else {
      if (run.empty()) run.push_back({pa.x, pa.y});
      run.push_back({pb.x, pb.y});
    }
    pa = pb;
  }
  flush();
  const size_t a = segments - 1, b = segments % m;
  picture.Line(s[a].X, s[a].Y, s[b].X, s[b].Y, colour);
  return true;
}

}  // namespace

void DrawChain(const PerspProjection& projection, const std::vector<CameraPoint>& chain, bool closed,
               platform::Color colour) {
  const bool allInFront = !chain.empty() && std::all_of(chain.begin(), chain.end(), [](const CameraPoint& p) {
    return p.Finite() && p.Visible();
  });
  if (allInFront && DrawFrontChain(projection, chain, closed, colour)) return;
  thread_local std::vector<Kept> kept;  // one drawing at a time in each thread
  const bool broken = Retain(chain, closed, kept);
  if (kept.empty()) return;
  PicturePen picture(projection.Picture());
  thread_local std::vector<ScreenPoint> s;
  s.clear();
  bool unprojected = false;  // a point the projection gives no pixel for breaks the chain too
  for (Kept& k : kept) {
    s.push_back(projection.Project(k.q));
    const bool finite = std::isfinite(s.back().X) && std::isfinite(s.back().Y);
    unprojected = unprojected || !finite;
    if (!finite) k.startsRun = true;
  }
  // The segments to draw, in order.
  thread_local std::vector<std::pair<size_t, size_t>> segments;
  segments.clear();
  auto finite = [&](size_t a) { return std::isfinite(s[a].X) && std::isfinite(s[a].Y); };
  for (size_t i = 1; i < s.size(); ++i)
    if (!kept[i].startsRun && finite(i - 1) && finite(i)) segments.push_back({i - 1, i});
  if (closed && !broken && !unprojected && finite(s.size() - 1) && finite(0)) segments.push_back({s.size() - 1, 0});
  if (segments.empty()) return;
  // Runs of joined segments whose ends are near the picture go to it as
  // pixels (the same pixels as Line); the last segment is a Line, so the
  // pen ends where it should.
  thread_local std::vector<platform::Canvas::PixelXY> run;
  run.clear();
  size_t runEnd = 0;  // the point the run ends on
  const uint32_t pixel = platform::ToPixel(colour);
  auto flush = [&] {
    if (run.size() > 1) picture.PixelPolyline(run.data(), int32_t(run.size()), pixel);
    run.clear();
  };
  for (size_t k = 0; k + 1 < segments.size(); ++k) {
    const auto [a, b] = segments[k];
    const PixelPoint pa = PixelOf(s[a]), pb = PixelOf(s[b]);
    if (!pa.near || !pb.near) {
      flush();
      picture.Line(s[a].X, s[a].Y, s[b].X, s[b].Y, colour);
      continue;
    }
    if (run.empty() || runEnd != a) {
      flush();
      run.push_back({pa.x, pa.y});
    }
    run.push_back({pb.x, pb.y});
    runEnd = b;
  }
  flush();
  const auto [a, b] = segments.back();
  picture.Line(s[a].X, s[a].Y, s[b].X, s[b].Y, colour);
}

void DrawDots(const PerspProjection& projection, const std::vector<CameraPoint>& points, platform::Color colour) {
  PicturePen picture(projection.Picture());
  for (const CameraPoint& q : points)
    if (q.Finite() && q.Visible()) {
      const ScreenPoint s = projection.Project(q);
      picture.PSet(s.X, s.Y, colour);
    }
}

//-----------------------------------------------------------------------------
// [SECTION] Curves (cubic Bezier curves of projected control points)
//-----------------------------------------------------------------------------

void DrawProjectedCurve(const PerspProjection& projection, const std::vector<CameraPoint>& controls,
                        const CurveRule& rule, platform::Color colour) {
  const int n = int(controls.size());
  static std::vector<CameraPoint> c;  // index 1..n, as the curve arrays count
  c.assign(size_t(n) + 1, CameraPoint{});
  for (int i = 1; i <= n; ++i) {
    const ScreenPoint s = projection.ToPicture(controls[size_t(i - 1)]);
    c[size_t(i)] = {s.X, s.Y, controls[size_t(i - 1)].z};
    if (i <= kCurveCtrlLast) CurveCtrlX(i) = s.X, CurveCtrlY(i) = s.Y, CurveCtrlZ(i) = c[size_t(i)].z;
  }
  platform::PictureBox& picture = projection.Picture();
  bool penPlaced = false;
  for (int k = 1; k <= rule.lastStart; k += 3) {
    const bool closing = k == rule.closingStart;
    if (k + (closing ? 2 : 3) > n) continue;  // the segment's controls are not all there
    const CameraPoint& p3 = closing ? c[1] : c[size_t(k + 3)];
    ForEachBezierParameter(rule.step, [&](double t) {
      double b0, b1, b2, b3;
      EvalCubicBernstein(t, b0, b1, b2, b3);
      const double x = b0 * c[size_t(k)].x + b1 * c[size_t(k + 1)].x + b2 * c[size_t(k + 2)].x + b3 * p3.x;
      const double y = b0 * c[size_t(k)].y + b1 * c[size_t(k + 1)].y + b2 * c[size_t(k + 2)].y + b3 * p3.y;
      const ScreenPoint s = projection.Zoomed({float(x), float(y)});
      if (!std::isfinite(s.X) || !std::isfinite(s.Y)) {
        penPlaced = false;
        return;
      }
      if (!penPlaced) {
        picture.Line(s.X, s.Y, s.X, s.Y, colour);
        penPlaced = true;
      } else {
        picture.LineTo(s.X, s.Y, colour);
      }
    });
  }
}

//-----------------------------------------------------------------------------
// [SECTION] The render window's projections
//-----------------------------------------------------------------------------

void ProjectPerspectiveClamped(double& x, double& y, double& z) {
  if (z == 0) z = 1;
  const double f = ProjectionDistance;
  const double d = z < f ? f : z;
  x = f * x / d + PerspCentreX;
  y = PerspCentreY - f * y / d;
}

void ProjectPerspective(double& x, double& y, double& z) {
  const double f = ProjectionDistance;
  // A nearer point would blow up (or divide by zero): it is held at F / 10.
  const double d = std::max(z, f / 10);
  x = f * x / d + PerspCentreX;
  y = PerspCentreY - f * y / d;
}

namespace {
template <void (*project)(double&, double&, double&)>
void ProjectSingles(float& x, float& y, float& z) {
  double dx = x, dy = y, dz = z;
  project(dx, dy, dz);
  x = float(dx), y = float(dy), z = float(dz);
}
}  // namespace

void ProjectPerspectiveClamped(float& x, float& y, float& z) {
  ProjectSingles<static_cast<void (*)(double&, double&, double&)>(ProjectPerspectiveClamped)>(x, y, z);
}
void ProjectPerspective(float& x, float& y, float& z) {
  ProjectSingles<static_cast<void (*)(double&, double&, double&)>(ProjectPerspective)>(x, y, z);
}

}  // namespace selkirn
