// Bezier spheres and cylinders as the user makes them from the views and
// renders them with 実行: what the picture shows of them, with and without
// a texture map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bezier_edit/primitive_templates.h"
#include "bezier_edit/sphere_cylinder.h"
#include "creation/creation_state.h"
#include "geometry/rotation.h"
#include "platform/image.h"
#include "platform/testing.h"
#include "render_fixture.h"
#include "render_scene.h"

namespace selkirn::testrender {
namespace {

using platform::BlueOf;
using platform::GreenOf;
using platform::RedOf;

struct Pixel {
  int x, y;
};

class BezierSolidPictures : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    testing_support::UsePlainRenderCamera();
    PrimitiveDivisions = 12;
  }
  // A sphere made from the front view (its poles on the Z axis), then placed.
  static int32_t MakeSphere(float r, Point3 at, Colour3 colour) {
    TemplateRadius = r;
    PrimitiveTemplate(0, 0) = {0, 0, 0};
    BuildSphereTemplate(OrthoView::Front, r);
    const int32_t row = ToIndex(RowCount) + 1;
    EXPECT_TRUE(MakeBezierSphereArcs(2));
    ElementTable(row).Position = at;
    ElementTable(row).Colour = colour;
    return row;
  }
  // A cylinder made from the top view (standing on the Y axis), then placed.
  static int32_t MakeCylinder(float r, float h, Point3 at, Colour3 colour) {
    TemplateRadius = r;
    CylinderHeight = h;
    PrimitiveTemplate(0, 0) = {0, 0, 0};
    BuildCylinderTemplate(OrthoView::Top, r, h);
    const int32_t row = ToIndex(RowCount) + 1;
    EXPECT_TRUE(MakeBezierCylinder(1));
    ElementTable(row).Position = at;
    ElementTable(row).Colour = colour;
    return row;
  }
  static void Render() {
    Form4.Picture1.Cls();
    platform::testing::Click(Form4.Command1);  // 実行
  }
  // Where the render window shows a world point, and its camera depth.
  static Point3 Shown(const Point3& p) {
    const double s = RenderScale;
    float x = float(s * (p.X - EyeX)), y = float(s * (p.Y - EyeY)), z = float(s * (EyeZ - p.Z));
    RotatePointXYZNegated(x, y, z, ViewAngleX, ViewAngleY, ViewAngleZ);
    const double kf = double(ProjectionZoom) * ProjectionDistance;
    return {float(PerspCentreX + kf * x / z), float(PerspCentreY - kf * y / z), z};
  }
  static Pixel PixelOf(const Point3& p) {
    const Point3 s = Shown(p);
    return {int(std::floor(s.X + 0.5f)), int(std::floor(s.Y + 0.5f))};
  }
  static bool NearBlack(platform::Color c) { return std::max({RedOf(c), GreenOf(c), BlueOf(c)}) <= 24; }
};

//-----------------------------------------------------------------------------
// [SECTION] A texture-mapped sphere
//-----------------------------------------------------------------------------

// A sphere on a one-colour map is lit as smoothly as without it: no black
// band on the lit side of the terminator, and its pole, facing the eye, is
// drawn in the light it faces, not as a dark hole or star.
TEST_F(BezierSolidPictures, AMappedSphereHasNoDarkBandOrPole) {
  const platform::Color mapColour = platform::RGB(120, 120, 40);
  platform::SavePicture({64, 64, std::vector<uint32_t>(64 * 64, platform::ToPixel(mapColour))},
                        "C:\\Selkirn\\GXDAT\\mapfile\\flat.bmp");
  const int32_t sphere = MakeSphere(80, {0, 0, 0}, {180, 180, 180});

  Render();
  std::vector<Pixel> outline;
  for (int y = 0; y < 517; ++y)
    for (int x = 0; x < 917; ++x)
      if (At(x, y) != platform::kBlack) outline.push_back({x, y});
  ASSERT_GT(outline.size(), 15000u);
  const auto nearBlackInOutline = [&] {
    return std::count_if(outline.begin(), outline.end(), [](Pixel p) { return NearBlack(At(p.x, p.y)); });
  };
  const auto unmapped = nearBlackInOutline();

  testing_support::PasteMapFromFront(sphere, "flat.bmp", 63, 63, {-80, -80, -80}, {80, 80, 80});
  Render();
  EXPECT_LE(nearBlackInOutline(), unmapped);
  EXPECT_EQ(Lit(), int(outline.size())) << "the same outline";

  // The pole (0, 0, 80) faces the eye and is lit about as its normal
  // (0, 0, 1) is, 1.6 (N.L) times the map's colour; around it the normals
  // of the nearest ring of samples tilt the light by a fifth at most.
  const double lit = 1.6 * 120 * 1000 / std::sqrt(300.0 * 300 + 500 * 500 + 1000 * 1000);
  const Pixel pole = PixelOf({0, 0, 80});
  for (int dy = -5; dy <= 5; ++dy)
    for (int dx = -5; dx <= 5; ++dx) {
      const platform::Color seen = At(pole.x + dx, pole.y + dy);
      EXPECT_NEAR(RedOf(seen), lit, 0.2 * lit) << dx << "," << dy;
      EXPECT_EQ(RedOf(seen), GreenOf(seen)) << dx << "," << dy;
    }
}

//-----------------------------------------------------------------------------
// [SECTION] Spheres and cylinders in the start camera
//-----------------------------------------------------------------------------

// The start camera: above and in front, looking down, the render picture
// scaled 5.17 times the cone's.
class StartCameraScene : public BezierSolidPictures {
 protected:
  void SetUp() override {
    BezierSolidPictures::SetUp();
    EyeX = 0, EyeY = 120, EyeZ = 160;
    ViewAngleX = 40, ViewAngleY = -1, ViewAngleZ = 0;
    ProjectionDistance = 300, ProjectionZoom = 2.49f, RenderScale = 5.17f;
  }
  // The screen outline of a cylinder: the hull of its two rims, the Bezier
  // arcs of the first and last rows of its net, evaluated densely.
  static std::vector<Point3> OutlineOf(int32_t row) {
    const SolidRecord& s = SolidTable(ToIndex(SolidNumberOf(row)));
    const Point3 at = ElementTable(row).Position;
    std::vector<Point3> shown;
    for (const float g : {s.FirstGridRow, s.LastGridRow})
      for (int c = 1; c + 3 <= ToIndex(s.Columns); c += 3)
        for (int k = 0; k <= 20; ++k) {
          const double t = k / 20.0, u = 1 - t;
          const double w[4] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
          double x = at.X, y = at.Y, z = at.Z;
          for (int m = 0; m < 4; ++m) {
            const Point3& q = ControlGrid(ToIndex(g), c + m);
            x += w[m] * q.X, y += w[m] * q.Y, z += w[m] * q.Z;
          }
          shown.push_back(Shown({float(x), float(y), float(z)}));
        }
    return ConvexHull(shown);
  }
  static double Cross(const Point3& o, const Point3& a, const Point3& b) {
    return (double(a.X) - o.X) * (double(b.Y) - o.Y) - (double(a.Y) - o.Y) * (double(b.X) - o.X);
  }
  static std::vector<Point3> ConvexHull(std::vector<Point3> p) {
    std::sort(p.begin(), p.end(), [](const Point3& a, const Point3& b) { return a.X < b.X || (a.X == b.X && a.Y < b.Y); });
    std::vector<Point3> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
      while (k >= 2 && Cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
      h[k++] = p[i];
    }
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
      while (k >= t && Cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
      h[k++] = p[i - 1];
    }
    h.resize(k - 1);
    return h;
  }
  // Pixels whose centre lies at least 1.5 pixels inside the outline.
  static std::vector<Pixel> Inside(const std::vector<Point3>& hull) {
    float x0 = hull[0].X, x1 = x0, y0 = hull[0].Y, y1 = y0;
    for (const Point3& p : hull) x0 = std::min(x0, p.X), x1 = std::max(x1, p.X), y0 = std::min(y0, p.Y), y1 = std::max(y1, p.Y);
    std::vector<Pixel> in;
    for (int y = std::max(2, int(y0)); y <= std::min(515, int(y1)); ++y)
      for (int x = std::max(2, int(x0)); x <= std::min(915, int(x1)); ++x) {
        bool inside = true;
        for (size_t i = 0; i < hull.size() && inside; ++i) {
          const Point3& a = hull[i];
          const Point3& b = hull[(i + 1) % hull.size()];
          const double len = std::hypot(double(b.X) - a.X, double(b.Y) - a.Y);
          inside = Cross(a, b, {float(x), float(y), 0}) >= 1.5 * len;
        }
        if (inside) in.push_back({x, y});
      }
    return in;
  }
};

// Two cylinders, one with a sphere inside it and one with a sphere before
// it: each cylinder's outline is filled, the inner sphere is hidden where
// the near wall stands before it, and the sphere before the other
// cylinder covers it.
TEST_F(StartCameraScene, CylindersAreDrawnWholeAndTheNearerSurfaceWins) {
  const int32_t left = MakeCylinder(40, 150, {-90, -150, -70}, {60, 90, 230});
  const int32_t inner = MakeSphere(32, {-90, -60, -70}, {230, 60, 60});
  const int32_t right = MakeCylinder(40, 150, {90, -150, -70}, {60, 230, 90});
  const int32_t before = MakeSphere(25, {60, -40, 20}, {230, 200, 40});
  Render();
  for (const int32_t row : {left, right}) {
    SCOPED_TRACE(row == left ? "left cylinder" : "right cylinder");
    const std::vector<Pixel> inside = Inside(OutlineOf(row));
    ASSERT_GT(inside.size(), 10000u);
    const auto unfilled = std::count_if(inside.begin(), inside.end(), [](Pixel p) { return At(p.x, p.y) == platform::kBlack; });
    EXPECT_EQ(unfilled, 0);
  }

  // Blue of the left cylinder's near wall over the inner sphere's middle.
  const Point3 wall{-90, -60, -70 + 40};
  const Pixel w = PixelOf(wall);
  EXPECT_GT(BlueOf(At(w.x, w.y)), RedOf(At(w.x, w.y)));
  EXPECT_NEAR(DepthBuffer(w.x, w.y), Shown(wall).Z, 0.01 * Shown(wall).Z) << "in the scaled camera depth";
  const Pixel middle = PixelOf(ElementTable(inner).Position);
  EXPECT_GT(BlueOf(At(middle.x, middle.y)), RedOf(At(middle.x, middle.y)));

  // The sphere before the right cylinder, seen over its wall.
  const Pixel front = PixelOf(ElementTable(before).Position);
  const std::vector<Pixel> rightInside = Inside(OutlineOf(right));
  ASSERT_TRUE(std::any_of(rightInside.begin(), rightInside.end(), [&](Pixel p) { return p.x == front.x && p.y == front.y; }));
  const platform::Color seen = At(front.x, front.y);
  EXPECT_GT(RedOf(seen), 2 * BlueOf(seen));
  EXPECT_GT(GreenOf(seen), 2 * BlueOf(seen));
}

}  // namespace
}  // namespace selkirn::testrender
