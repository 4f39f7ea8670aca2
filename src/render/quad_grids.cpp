#include "render/quad_grids.h"

#include <algorithm>
#include <cmath>

#include "geometry/matrix.h"
#include "geometry/patch.h"
#include "geometry/rotation.h"
#include "model/state.h"
#include "render/clipping.h"
#include "render/face_pipeline.h"
#include "render/render_tables.h"
#include "render/shaded_fills.h"
#include "render/textured_fills.h"
#include "views/persp_projection.h"

namespace selkirn {

namespace {

enum class InteriorNormals { Averaged, FirstQuad, Diagonals };

struct GridMember {
  InteriorNormals interior;
  bool horizontalNormals;  // X and Z of every normal from the point's direction off the Y axis
  bool borrowMissing;      // a sample without a normal takes its nearest neighbour's
  void (*fill)(double, double, double, int);
};

// A cross product shorter than this times the squared size of the grid has
// no direction: it is the rounding left between samples that are one point.
constexpr double kNoDirection = 1e-5;

// Point3 arithmetic in floats, as the normals have always been formed.
Point3 Minus(const Point3& a, const Point3& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
Point3 Plus(const Point3& a, const Point3& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
Point3 Cross(const Point3& a, const Point3& b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
Point3 Unit(const Point3& v) { return UnitVector(v.X, v.Y, v.Z); }

// The grid being drawn: StripGrid or PatchSampleGrid.
template <class Grid>
struct QuadGrid {
  Grid& p;
  // Corner k (0..3, taken modulo 4) of quad (i, j).
  const Point3& Corner(int i, int j, int k) const {
    switch (k & 3) {
      case 0: return p(i, j);
      case 1: return p(i, j + 1);
      case 2: return p(i + 1, j + 1);
      default: return p(i + 1, j);
    }
  }
  // C(q, k) = (corner k+1 - corner k) x (corner k - corner k-1).
  Point3 CornerCross(int i, int j, int k) const {
    const Point3& here = Corner(i, j, k);
    return Cross(Minus(Corner(i, j, k + 1), here), Minus(here, Corner(i, j, k + 3)));
  }
};

bool IsZero(const Point3& v) { return v.X == 0 && v.Y == 0 && v.Z == 0; }

// A sample whose normal came out (0, 0, 0), as along the pole of a sphere
// where a whole grid column is one point, takes the normal of the nearest
// sample along the first index (down the same column of the net) that has
// one, so the pole is lit as its neighbours are and not as a dark star.
void BorrowMissingNormals(int I, int J) {
  auto& N = VertexNormalGrid;
  bool had[kNormalGridLast + 1];  // indexed as the first index of VertexNormalGrid
  for (int j = 1; j <= J + 1; ++j) {
    for (int i = 1; i <= I + 1; ++i) had[i] = !IsZero(N(i, j));
    for (int i = 1; i <= I + 1; ++i) {
      if (had[i]) continue;
      for (int d = 1; d <= I; ++d) {
        if (i - d >= 1 && had[i - d]) {
          N(i, j) = N(i - d, j);
          break;
        }
        if (i + d <= I + 1 && had[i + d]) {
          N(i, j) = N(i + d, j);
          break;
        }
      }
    }
  }
}

// The squared diagonal of the box around the grid's points.
template <class Grid>
double SquaredSize(const QuadGrid<Grid>& g, int I, int J) {
  Point3 lo = g.p(1, 1), hi = lo;
  for (int i = 1; i <= I + 1; ++i)
    for (int j = 1; j <= J + 1; ++j) {
      const Point3& q = g.p(i, j);
      lo = {std::min(lo.X, q.X), std::min(lo.Y, q.Y), std::min(lo.Z, q.Z)};
      hi = {std::max(hi.X, q.X), std::max(hi.Y, q.Y), std::max(hi.Z, q.Z)};
    }
  const double dx = double(hi.X) - lo.X, dy = double(hi.Y) - lo.Y, dz = double(hi.Z) - lo.Z;
  return dx * dx + dy * dy + dz * dz;
}

template <class Grid>
void PointNormals(const QuadGrid<Grid>& g, int I, int J, const GridMember& m) {
  auto& N = VertexNormalGrid;
  const double none = m.borrowMissing ? kNoDirection * SquaredSize(g, I, J) : 0;
  const auto unit = [none](const Point3& v) {
    return double(v.X) * v.X + double(v.Y) * v.Y + double(v.Z) * v.Z <= none * none ? Point3{} : Unit(v);
  };
  // The first and last grid columns take one quad's corner; the first and
  // last grid rows sum the raw corners of the two quads they join.
  for (int j = 1; j <= J; ++j) N(1, j) = unit(g.CornerCross(1, j, 0));
  N(1, J + 1) = unit(g.CornerCross(1, J, 1));
  for (int j = 1; j <= J; ++j) N(I + 1, j) = unit(g.CornerCross(I, j, 3));
  N(I + 1, J + 1) = unit(g.CornerCross(I, J, 2));
  for (int i = 1; i <= I - 1; ++i) N(i + 1, 1) = unit(Plus(g.CornerCross(i, 1, 3), g.CornerCross(i + 1, 1, 0)));
  for (int i = 1; i <= I - 1; ++i) N(i + 1, J + 1) = unit(Plus(g.CornerCross(i, J, 2), g.CornerCross(i + 1, J, 1)));

  if (m.interior == InteriorNormals::Averaged) {
    auto& F = FaceNormalGrid;
    for (int j = 1; j <= J; ++j)
      for (int i = 1; i <= I; ++i) F(i, j) = unit(g.CornerCross(i, j, 1));
    for (int j = 2; j <= J; ++j)
      for (int i = 2; i <= I; ++i)
        N(i, j) = unit(Plus(Plus(F(i - 1, j - 1), F(i, j - 1)), Plus(F(i - 1, j), F(i, j))));
  } else if (m.interior == InteriorNormals::FirstQuad) {
    for (int j = 2; j <= J; ++j)
      for (int i = 2; i <= I; ++i) N(i, j) = unit(g.CornerCross(i, j, 1));
  } else {  // one cross product over the four diagonal neighbours
    for (int j = 2; j <= J; ++j)
      for (int i = 2; i <= I; ++i)
        N(i, j) = unit(Cross(Minus(g.p(i + 1, j + 1), g.p(i - 1, j + 1)), Minus(g.p(i - 1, j + 1), g.p(i - 1, j - 1))));
  }

  if (m.borrowMissing) BorrowMissingNormals(I, J);
  if (m.horizontalNormals) {
    for (int i = 1; i <= I + 1; ++i)
      for (int j = 1; j <= J + 1; ++j) {
        const Point3& q = g.p(i, j);
        double r = std::sqrt(double(q.X) * q.X + double(q.Z) * q.Z);
        if (r == 0) r = 1;
        N(i, j).X = float(q.X / r);
        N(i, j).Z = float(q.Z / r);
      }
  }
}

// A corner of the quad in camera space with what the fill interpolates.
struct CameraVertex {
  Point3 camera, normal, eye;
};

Point3 Between(const Point3& a, const Point3& b, double t) {
  return {float(a.X + (double(b.X) - a.X) * t), float(a.Y + (double(b.Y) - a.Y) * t), float(a.Z + (double(b.Z) - a.Z) * t)};
}

// The quad cut to the part at depth kDepthNear or more (the projection
// divides by the depth), its normals and eye vectors carried along the cut
// edges; returns the corners left, at most 8.
int CutAtNearPlane(const CameraVertex (&in)[4], CameraVertex (&out)[8]) {
  int n = 0;
  for (int c = 0; c <= 3; ++c) {
    const CameraVertex& p = in[c];
    const CameraVertex& q = in[(c + 1) & 3];
    const bool pIn = p.camera.Z >= kDepthNear, qIn = q.camera.Z >= kDepthNear;
    if (pIn) out[n++] = p;
    if (pIn != qIn) {
      const double t = (kDepthNear - double(p.camera.Z)) / (double(q.camera.Z) - p.camera.Z);
      out[n++] = {Between(p.camera, q.camera, t), Between(p.normal, q.normal, t), Between(p.eye, q.eye, t)};
    }
  }
  return n;
}

}  // namespace

// One quad whose world corners are in QuadCorners(0..3) and normals in
// CornerNormals(0..3): eye vectors, camera space (scaled by RenderScale, as
// every other path draws), the cut at the near plane, the projection, then
// the fill. A quad wholly in front keeps its four corners in order.
void DrawGridQuad(void (*fill)(double, double, double, int), double red, double green, double blue) {
  CameraVertex corners[4];
  for (int c = 0; c <= 3; ++c) {
    const Point3& q = QuadCorners(c);
    const Point3 eye = UnitVector(double(ScaledEyeX) - q.X, double(ScaledEyeY) - q.Y, double(ScaledEyeZ) - q.Z);
    corners[c] = {ScaledCameraPointOf(q), CornerNormals(c), eye};
  }
  CameraVertex kept[8];
  const int n = CutAtNearPlane(corners, kept);
  if (n < 3) return;  // nothing in front of the eye
  for (int c = 0; c < n; ++c) {
    CameraCorners(c) = kept[c].camera;
    CornerNormals(c) = kept[c].normal;
    CornerEyeVectors(c) = kept[c].eye;
    // The plain perspective, true down to the cut (no corner is held farther off).
    ProjectedCorners(c) = ZoomedProjectionOf(kept[c].camera);
  }
  FillCornerCount = int16_t(n - 1);
  fill(red, green, blue, FillCornerCount);
}

namespace {

template <class Grid>
void RenderGrid(Grid& points, int last, int I, int J, const GridMember& m, double red, double green, double blue) {
  SetPerspCentreFromRenderPicture();
  if (I < 1 || J < 1 || I + 1 > last || J + 1 > last) return;
  const QuadGrid<Grid> g{points};
  PointNormals(g, I, J, m);
  for (int j = 1; j <= J; ++j)
    for (int i = 1; i <= I; ++i) {
      for (int c = 0; c <= 3; ++c) QuadCorners(c) = g.Corner(i, j, c);
      CornerNormals(0) = VertexNormalGrid(i, j);
      CornerNormals(1) = VertexNormalGrid(i, j + 1);
      CornerNormals(2) = VertexNormalGrid(i + 1, j + 1);
      CornerNormals(3) = VertexNormalGrid(i + 1, j);
      DrawGridQuad(m.fill, red, green, blue);
    }
}

void TexturedFill(double, double, double, int n) { FillQuadTexturedBezier(220, 220, 10, n); }

constexpr GridMember kSmooth{InteriorNormals::Averaged, false, false, FillPolygonShadedNegated};
constexpr GridMember kFlat{InteriorNormals::FirstQuad, false, false, FillPolygonShadedNegated};
constexpr GridMember kPatch{InteriorNormals::Averaged, true, false, FillPolygonShaded};
constexpr GridMember kTextured{InteriorNormals::Diagonals, false, true, TexturedFill};

}  // namespace

void RenderQuadGridSmooth(int I, int J, double, double red, double green, double blue) {
  RenderGrid(StripGrid, kNormalGridLast, I, J, kSmooth, red, green, blue);
}

void RenderQuadGridFlat(int I, int J, double, double red, double green, double blue) {
  RenderGrid(StripGrid, kNormalGridLast, I, J, kFlat, red, green, blue);
}

void RenderQuadGrid(int J, int I, double, double red, double green, double blue) {
  RenderGrid(PatchSampleGrid, kPatchGridLast, I, J, kPatch, red, green, blue);
}

void RenderQuadGridTextured(int I, int J, double, double, double, double) {
  SetPerspCentreFromRenderPicture();
  const double f = ProjectionDistance;
  if (I < 1 || J < 1 || I + 1 > kPatchGridLast || J + 1 > kPatchGridLast || !(f > 0)) return;
  const QuadGrid<decltype(PatchSampleGrid)> g{PatchSampleGrid};
  PointNormals(g, I, J, kTextured);
  const double ws = WorldScale, rs = RenderScale, k = ProjectionZoom, cx = PerspCentreX, cy = PerspCentreY;
  for (int j = 1; j <= J; ++j)
    for (int i = 1; i <= I; ++i) {
      for (int c = 0; c <= 3; ++c) QuadCorners(c) = g.Corner(i, j, c);
      CornerNormals(0) = VertexNormalGrid(i, j);
      CornerNormals(1) = VertexNormalGrid(i, j + 1);
      CornerNormals(2) = VertexNormalGrid(i + 1, j + 1);
      CornerNormals(3) = VertexNormalGrid(i + 1, j);
      for (int c = 0; c <= 3; ++c) {
        const Point3& q = QuadCorners(c);
        CornerEyeVectors(c) = UnitVector(double(ScaledEyeX) - q.X, double(ScaledEyeY) - q.Y, double(ScaledEyeZ) - q.Z);
      }
      for (int c = 0; c <= 3; ++c) {
        const Point3& q = QuadCorners(c);
        const float x = float((q.X - EyeX * ws) * rs), y = float((q.Y - EyeY * ws) * rs), z = float((EyeZ * ws - q.Z) * rs);
        Point3 cam;
        ApplyCameraMatrix(x, y, z, cam.X, cam.Y, cam.Z);
        CameraCorners(c) = cam;
        if (f / 10 > cam.Z) return;  // too near: the rest of the patch is not drawn
        float sx = cam.X, sy = cam.Y, sz = cam.Z;
        ProjectPerspective(sx, sy, sz);
        ProjectedCorners(c) = {float(k * (sx - cx) + cx), float(cy - k * (cy - sy)), float(k * cam.Z)};
      }
      FillCornerCount = 3;
      TexturedFill(0, 0, 0, FillCornerCount);
    }
}

}  // namespace selkirn
