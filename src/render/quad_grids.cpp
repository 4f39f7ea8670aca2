#include "render/quad_grids.h"

#include <cmath>

#include "geometry/matrix.h"
#include "geometry/patch.h"
#include "geometry/rotation.h"
#include "model/state.h"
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
  void (*fill)(double, double, double, int);
};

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

template <class Grid>
void PointNormals(const QuadGrid<Grid>& g, int I, int J, const GridMember& m) {
  auto& N = VertexNormalGrid;
  // The first and last grid columns take one quad's corner; the first and
  // last grid rows sum the raw corners of the two quads they join.
  for (int j = 1; j <= J; ++j) N(1, j) = Unit(g.CornerCross(1, j, 0));
  N(1, J + 1) = Unit(g.CornerCross(1, J, 1));
  for (int j = 1; j <= J; ++j) N(I + 1, j) = Unit(g.CornerCross(I, j, 3));
  N(I + 1, J + 1) = Unit(g.CornerCross(I, J, 2));
  for (int i = 1; i <= I - 1; ++i) N(i + 1, 1) = Unit(Plus(g.CornerCross(i, 1, 3), g.CornerCross(i + 1, 1, 0)));
  for (int i = 1; i <= I - 1; ++i) N(i + 1, J + 1) = Unit(Plus(g.CornerCross(i, J, 2), g.CornerCross(i + 1, J, 1)));

  if (m.interior == InteriorNormals::Averaged) {
    auto& F = FaceNormalGrid;
    for (int j = 1; j <= J; ++j)
      for (int i = 1; i <= I; ++i) F(i, j) = Unit(g.CornerCross(i, j, 1));
    for (int j = 2; j <= J; ++j)
      for (int i = 2; i <= I; ++i)
        N(i, j) = Unit(Plus(Plus(F(i - 1, j - 1), F(i, j - 1)), Plus(F(i - 1, j), F(i, j))));
  } else if (m.interior == InteriorNormals::FirstQuad) {
    for (int j = 2; j <= J; ++j)
      for (int i = 2; i <= I; ++i) N(i, j) = Unit(g.CornerCross(i, j, 1));
  } else {  // one cross product over the four diagonal neighbours
    for (int j = 2; j <= J; ++j)
      for (int i = 2; i <= I; ++i)
        N(i, j) = Unit(Cross(Minus(g.p(i + 1, j + 1), g.p(i - 1, j + 1)), Minus(g.p(i - 1, j + 1), g.p(i - 1, j - 1))));
  }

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

}  // namespace

// One quad whose world corners are in QuadCorners(0..3) and normals in
// CornerNormals(0..3): eye vectors, camera space, projection, then the fill.
void DrawGridQuad(void (*fill)(double, double, double, int), double red, double green, double blue) {
  const double ws = WorldScale, cx = PerspCentreX, cy = PerspCentreY, k = ProjectionZoom;
  for (int c = 0; c <= 3; ++c) {
    const Point3& q = QuadCorners(c);
    CornerEyeVectors(c) = UnitVector(double(ScaledEyeX) - q.X, double(ScaledEyeY) - q.Y, double(ScaledEyeZ) - q.Z);
    float x = float(q.X - EyeX * ws), y = float(q.Y - EyeY * ws), z = float(EyeZ * ws - q.Z);
    RotatePointXYZNegated(x, y, z, ViewAngleX, ViewAngleY, ViewAngleZ);
    CameraCorners(c) = {x, y, z};
    ProjectPerspectiveClamped(x, y, z);
    ProjectedCorners(c) = {float(k * (x - cx) + cx), float(cy - k * (cy - y)), z};
  }
  FillCornerCount = 3;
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

constexpr GridMember kSmooth{InteriorNormals::Averaged, false, FillPolygonShadedNegated};
constexpr GridMember kFlat{InteriorNormals::FirstQuad, false, FillPolygonShadedNegated};
constexpr GridMember kPatch{InteriorNormals::Averaged, true, FillPolygonShaded};
constexpr GridMember kTextured{InteriorNormals::Diagonals, false, TexturedFill};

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
