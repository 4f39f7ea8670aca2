// The point normals of the quad-grid renderers, read back from
// VertexNormalGrid after a render of a small grid.
#include <cmath>

#include "geometry/matrix.h"
#include "geometry/patch.h"
#include "render/quad_grids.h"
#include "render_fixture.h"

namespace selkirn::testrender {
namespace {

class QuadGrid : public RenderTest {
 protected:
  // P(i, j) = origin + i * a + j * b, in front of the eye.
  template <class Grid>
  static void Parallelograms(Grid& g, int I, int J, Point3 a, Point3 b) {
    for (int i = 1; i <= I + 1; ++i)
      for (int j = 1; j <= J + 1; ++j)
        g(i, j) = {float(i) * a.X + float(j) * b.X - 50, float(i) * a.Y + float(j) * b.Y - 40,
                   float(i) * a.Z + float(j) * b.Z - 700};
  }
  static void ExpectNormal(int i, int j, Point3 n) {
    EXPECT_NEAR(VertexNormalGrid(i, j).X, n.X, 1e-5) << i << "," << j;
    EXPECT_NEAR(VertexNormalGrid(i, j).Y, n.Y, 1e-5) << i << "," << j;
    EXPECT_NEAR(VertexNormalGrid(i, j).Z, n.Z, 1e-5) << i << "," << j;
  }
};

// On a flat grid every point, boundary or interior, gets the unit face
// normal (first index step crossed with the second).
TEST_F(QuadGrid, AFlatGridHasTheFaceNormalEverywhere) {
  const Point3 a{20, 0, 0}, b{5, 15, 0};  // a x b = (0, 0, 300)
  for (void (*render)(int, int, double, double, double, double) : {RenderQuadGridSmooth, RenderQuadGridFlat}) {
    Parallelograms(StripGrid, 3, 4, a, b);
    render(3, 4, 1, 200, 200, 200);
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 5; ++j) ExpectNormal(i, j, {0, 0, 1});
  }
  EXPECT_GT(Lit(), 0);
}

// The patch member then takes X and Z from the point's direction off the Y
// axis, keeping Y, without normalising again.
TEST_F(QuadGrid, ThePatchMemberPointsItsNormalsAwayFromTheYAxis) {
  Parallelograms(PatchSampleGrid, 2, 2, {0, 20, 0}, {0, 0, 20});  // a x b = (400, 0, 0)
  RenderQuadGrid(2, 2, 1, 200, 200, 200);
  const Point3& p = PatchSampleGrid(2, 3);
  const double r = std::sqrt(double(p.X) * p.X + double(p.Z) * p.Z);
  ExpectNormal(2, 3, {float(p.X / r), 0, float(p.Z / r)});
}

// A point of the first grid row between a small and a large quad leans to
// the large one (raw corner products summed); an interior point of the
// averaging member weighs its four quads alike.
TEST_F(QuadGrid, BoundaryPointsWeighTheirQuadsBySize) {
  // Two quads along the first index: i = 1..2 small (2 wide), 2..3 large (40 wide),
  // the large one tilted up in Z.
  const float xs[4] = {0, 0, 2, 42};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      StripGrid(i, j) = {xs[i] - 20, float(j) * 10 - 10, (i == 3 ? 20.0f : 0.0f) - 700};
  RenderQuadGridFlat(2, 2, 1, 100, 100, 100);
  const Point3 n = VertexNormalGrid(2, 1);
  // The large quad's normal is (-20, 0, 40)/|..|: the sum leans far towards it.
  EXPECT_LT(n.X, -0.4f);
  EXPECT_NEAR(std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z), 1, 1e-5);
}

// A wall beside the eye, running from ahead to behind it: the quad that
// passes the eye is cut there and the rest drawn in true perspective, so
// the wall covers the picture out to its left edge (depth 13 there) and
// stays left of the horizon's column.
TEST_F(QuadGrid, AWallPastTheEyeIsCutThereAndDrawnToThePicturesEdge) {
  LightFromEye();
  const float zs[5] = {-500, -200, -50, 100, 300};  // camera depth 50 to -100 in the third band
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 3; ++j) StripGrid(i, j) = {-20, -100 + 100.0f * float(j - 1), zs[i - 1]};
  RenderQuadGridFlat(4, 2, 1, 200, 200, 200);
  int unfilled = 0, right = 0;
  for (int y = 2; y <= 515; ++y)
    for (int x = 2; x <= 915; ++x) {
      const bool lit = At(x, y) != platform::kBlack;
      if (x <= 300) unfilled += !lit;  // nearer than depth 38: wider than the picture is high
      if (x >= 461) right += lit;
    }
  EXPECT_EQ(unfilled, 0);
  EXPECT_EQ(right, 0);
}

// A corner nearer than F / 10 ends the textured patch there: the quads
// before it stay drawn, none after it.
TEST_F(QuadGrid, ATexturedPatchStopsAtItsFirstCornerTooNear) {
  BuildCameraMatrix(0, 0, 0);  // the driver builds it for the solid
  FillCornerCount = 0;
  Parallelograms(PatchSampleGrid, 2, 2, {60, 0, 0}, {0, 60, 0});
  PatchSampleGrid(2, 2).Z = -10;  // depth 10 < 30: a corner of quad (1, 1) and of every later quad
  RenderQuadGridTextured(2, 2, 1, 0, 0, 0);
  EXPECT_EQ(FillCornerCount, 0) << "no quad reached the fill";
  PatchSampleGrid(3, 3).Z = -10;  // now only the last quad (2, 2) has a near corner
  PatchSampleGrid(2, 2).Z = -700;
  RenderQuadGridTextured(2, 2, 1, 0, 0, 0);
  EXPECT_EQ(FillCornerCount, 3) << "the first three quads were filled";
  EXPECT_EQ(CameraCorners(2).Z, 10) << "the quad that stopped it";
}

}  // namespace
}  // namespace selkirn::testrender
