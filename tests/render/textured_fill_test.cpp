// The textured fills on a 2 by 2 map picture, left column red, right column
// green, top row bright and bottom row dark, with the eye at the origin and
// no turn, so that a camera point (x, y, z) is the model point (x, y, -z).
#include <cmath>

#include "geometry/matrix.h"
#include "render/inverse_camera_matrix.h"
#include "render/map_paste_rect.h"
#include "render/map_picture.h"
#include "render/map_values.h"
#include "render/flat_fill.h"
#include "render/render_drivers.h"
#include "render/shaded_fills.h"
#include "render/textured_fills.h"
#include "render_fixture.h"
#include "views/view_state.h"

namespace selkirn::testrender {
namespace {

using platform::RGB;
using testing_support::AppendTestRow;

class TexturedFill : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    LightFromEye();
    BuildInverseObjectRotationMatrix(0, 0, 0);
    BuildCameraMatrix(0, 0, 0);
    BuildInverseCameraMatrix(0, 0, 0);
    RowOffsetX = RowOffsetY = RowOffsetZ = 0;
    MapWidth = MapHeight = 2;
    MapWidthInt = MapHeightInt = 2;
    MapPixels.assign(9, platform::kBlack);
    MapPixels[1 * 3 + 1] = RGB(255, 0, 0), MapPixels[1 * 3 + 2] = RGB(0, 255, 0);
    MapPixels[2 * 3 + 1] = RGB(100, 0, 0), MapPixels[2 * 3 + 2] = RGB(0, 100, 0);
    MapPixelsWork = MapPixels;
    // Front view: column 1 for X < 0, column 2 for X > 0 (the quad fill
    // rounds its column, the polygon fills take the floor); row 1 for Y > 0.
    ActiveView = 2;
    MapBoxCentreX = 1.5f, MapBoxCentreY = 2;
    MapScaleH = MapScaleV = 0.001f;
    PasteCentreX = PasteCentreY = PasteCentreZ = 0;
    MapKindCur = 1;
    MapBlueKeyOn = 0;
    row = AppendTestRow("face", 2, TypeMapFace, KindPointSet, 0);
    CurrentRow = row;
  }
  // A screen quad as corners 0..3 on the camera plane z = 100, facing the eye.
  static void Quad(float x0, float y0, float x1, float y1) {
    const Point3 screen[4] = {{x0, y0, 100}, {x1, y0, 100}, {x1, y1, 100}, {x0, y1, 100}};
    for (int k = 0; k < 4; ++k) {
      ProjectedCorners(k) = screen[k];
      CameraCorners(k) = {float(k == 1 || k == 2) * 10, float(k >= 2) * 10, 100};
      CornerNormals(k) = {0, 0, 1};
      CornerEyeVectors(k) = {0, 0, 1};
    }
  }
  // The same quad as a screen polygon 1..4 with its plane in CameraCorners 1..3 (and 4, 7).
  static std::vector<Point3> Polygon(float x0, float y0, float x1, float y1) {
    MapBoxCentreX = 2;
    CameraCorners(1) = {0, 0, 100};
    CameraCorners(2) = CameraCorners(4) = {10, 0, 100};
    CameraCorners(3) = CameraCorners(7) = {0, 10, 100};
    return {{}, {x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  }
  int32_t row = 0;
};

// Lit by ShadeColorSpecular16 with everything along +Z: 1.6 c + 0.9 + 0.3.
TEST_F(TexturedFill, TheBezierQuadTakesItsTexelsByThePasteViewAndLightsThem) {
  Quad(400, 200, 500, 300);
  FillQuadTexturedBezier(220, 220, 10, 3);
  EXPECT_EQ(At(410, 220), RGB(255, 1, 1));
  EXPECT_EQ(At(490, 220), RGB(1, 255, 1));
  EXPECT_EQ(At(490, 290), RGB(1, 161, 1)) << "the darker bottom row";
  EXPECT_NEAR(DepthBuffer(450, 250), 100, 1e-3);
  EXPECT_EQ(Form4.Text3.Text(), "100");
}

TEST_F(TexturedFill, PureBlueShowsTheRowsOwnColourInThePlanePasteOnly) {
  MapPixels[1 * 3 + 1] = RGB(0, 0, 255);
  ElementTable(row).Colour = {100, 100, 100};
  Quad(400, 200, 450, 240);
  FillQuadTexturedBezier(0, 0, 0, 3);
  EXPECT_EQ(At(410, 220), RGB(161, 161, 161));
  ClearDepthArea();
  MapKindCur = 2;  // a wrap: the texel stays blue, lit
  FillQuadTexturedBezier(0, 0, 0, 3);
  EXPECT_EQ(At(410, 220), RGB(1, 1, 255));
}

TEST_F(TexturedFill, QuadsOffThePictureAndOtherKindsDrawNothing) {
  Quad(-60, 200, -10, 300);
  FillQuadTexturedBezier(0, 0, 0, 3);
  EXPECT_EQ(Lit(), 0);
  EXPECT_EQ(DepthBuffer(1, 250), kDepthFar) << "nothing smeared into column 1";
  for (float kind : {5.0f, 6.0f}) {
    MapKindCur = kind;
    Quad(400, 200, 500, 300);
    FillQuadTexturedBezier(0, 0, 0, 3);
    EXPECT_EQ(Lit(), 0) << kind;
  }
}

TEST_F(TexturedFill, TheWrappedPlanePasteDrawsTexelsUnlitAndKeysOutBlue) {
  std::vector<Point3> corners = Polygon(400, 200, 500, 300);
  FillPolygonTexturedWrapped(0, 0, 0, corners.data(), 4);
  EXPECT_EQ(At(410, 220), RGB(255, 0, 0));
  EXPECT_EQ(At(490, 290), RGB(0, 100, 0));
  EXPECT_EQ(Form4.Text15.Text(), "100");
  Form4.Picture1.Cls();
  ClearDepthArea();
  MapPixelsWork[1 * 3 + 1] = RGB(0, 0, 255);
  MapBlueKeyOn = 1;
  FillPolygonTexturedWrapped(0, 0, 0, corners.data(), 4);
  EXPECT_EQ(At(410, 220), platform::kBlack) << "transparent";
  EXPECT_EQ(DepthBuffer(410, 220), kDepthFar);
  EXPECT_EQ(At(490, 220), RGB(0, 255, 0));
}

TEST_F(TexturedFill, TheAxialFillReportsColumnsLeftOfThePicture) {
  std::vector<Point3> corners = Polygon(-3, 200, 40, 260);
  Form4.Text2.SetText("");
  FillPolygonTexturedAxial(0, 0, 0, corners.data(), 4);
  EXPECT_EQ(Form4.Text2.Text(), "マイナス発生");
  EXPECT_EQ(At(20, 230), RGB(255, 0, 0));
  EXPECT_EQ(At(1, 230), platform::kBlack);
}

TEST_F(TexturedFill, AnglesRunFromMinusYTowardsMinusX) {
  const double pi = 3.14159265358979;
  const struct {
    double x, y, angle;
  } cases[] = {{-1, -1, pi / 4}, {-1, 1, 3 * pi / 4}, {1, 1, 5 * pi / 4},
               {1, -1, 7 * pi / 4}, {0, -1, 0},       {0, 1, pi}};
  for (const auto& c : cases) {
    double angle = -9;
    int16_t degenerate = 9;
    EvalVectorAngle2D(0, 0, c.x, c.y, angle, degenerate);
    EXPECT_NEAR(angle, c.angle, 1e-9) << c.x << "," << c.y;
    EXPECT_EQ(degenerate, 0);
  }
  double angle = 7;
  int16_t degenerate = 0;
  EvalVectorAngle2D(2, 3, 2, 3, angle, degenerate);
  EXPECT_EQ(degenerate, 1);
  EXPECT_EQ(angle, 7);
}

// Four faces of a grid, fractional corners, shared edges slanting both ways:
// in every fill the faces drawn together cover exactly the pixels the whole
// outline covers, and drawn one by one they add up to it, so no pixel along
// a shared edge is left out or drawn twice.
TEST_F(TexturedFill, EveryFillTilesFacesThatShareAnEdge) {
  const Point3 g[3][3] = {{{100.3f, 100.7f}, {180.6f, 96.2f}, {260.2f, 110.9f}},
                          {{97.8f, 170.4f}, {170.2f, 165.3f}, {255.7f, 180.1f}},
                          {{95.5f, 230.2f}, {150.1f, 235.6f}, {250.8f, 240.4f}}};
  std::vector<std::vector<Point3>> faces;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) faces.push_back({g[i][j], g[i][j + 1], g[i + 1][j + 1], g[i + 1][j]});
  const std::vector<Point3> outline{g[0][0], g[0][1], g[0][2], g[1][2], g[2][2], g[2][1], g[2][0], g[1][0]};
  // Any plane facing the eye at depth 100 serves every fill's choice of corners.
  for (int k = 0; k <= 7; ++k) CameraCorners(k) = {float(k % 4 == 1 || k % 4 == 2) * 10, float(k % 4 >= 2) * 10, 100};

  using Fill = void (*)(const std::vector<Point3>&);
  const auto polygon = [](void (*fill)(double, double, double, const Point3*, int), const std::vector<Point3>& face) {
    std::vector<Point3> corners(1, Point3{});
    corners.insert(corners.end(), face.begin(), face.end());
    fill(0, 0, 0, corners.data(), int(face.size()));
  };
  static const auto cornerTables = [](const std::vector<Point3>& face) {
    for (size_t k = 0; k < face.size(); ++k) {
      ProjectedCorners(int(k)) = face[k];
      CornerNormals(int(k)) = {0, 0, 1};
      CornerEyeVectors(int(k)) = {0, 0, 1};
    }
    return int(face.size()) - 1;
  };
  const struct {
    const char* what;
    Fill fill;
  } fills[] = {
      {"flat",
       [](const std::vector<Point3>& face) {
         std::vector<Point3> corners(kClipListLast + 1);
         std::copy(face.begin(), face.end(), corners.begin() + 1);
         FillPolygonFlat(200, 200, 200, corners.data(), int(face.size()));
       }},
      {"shaded", [](const std::vector<Point3>& face) { FillPolygonShaded(100, 100, 100, cornerTables(face)); }},
      {"phong", [](const std::vector<Point3>& face) { FillPolygonPhong(100, 100, 100, cornerTables(face)); }},
      {"negated", [](const std::vector<Point3>& face) { FillPolygonShadedNegated(100, 100, 100, cornerTables(face)); }},
      {"textured quad", [](const std::vector<Point3>& face) { FillQuadTexturedBezier(0, 0, 0, cornerTables(face)); }},
      {"wrapped", nullptr},
      {"axial", nullptr},
  };
  const auto drawnCells = [] {
    int n = 0;
    for (int x = 1; x <= 917; ++x)
      for (int y = 1; y <= 517; ++y) n += DepthBuffer(x, y) != kDepthFar;
    return n;
  };
  for (const auto& f : fills) {
    SCOPED_TRACE(f.what);
    const auto draw = [&](const std::vector<Point3>& face) {
      if (f.fill) return f.fill(face);
      polygon(std::string(f.what) == "wrapped" ? FillPolygonTexturedWrapped : FillPolygonTexturedAxial, face);
    };
    ClearDepthArea();
    draw(outline);
    const int whole = drawnCells();
    ASSERT_GT(whole, 15000);
    int oneByOne = 0;
    for (const auto& face : faces) {
      ClearDepthArea();
      draw(face);
      oneByOne += drawnCells();
    }
    ClearDepthArea();
    for (const auto& face : faces) draw(face);
    EXPECT_EQ(drawnCells(), whole) << "no pixel left between the faces";
    EXPECT_EQ(oneByOne, whole) << "no pixel drawn by two faces";
  }
}

// A textured one-patch solid facing the eye: drawn from the map, and its
// animation steps on although it is not animated.
TEST_F(TexturedFill, ATexturedSolidIsDrawnAndItsAnimationStepsOn) {
  const int32_t solid = AppendTestRow("tex", 2, TypeBezierSolid, KindBezierSolidNode, 0);
  SolidNumberOf(solid) = 1;
  SolidRecord& s = SolidTable(1);
  s = SolidRecord{};
  s.Columns = 4, s.Rows = 4, s.FirstGridRow = 1, s.LastGridRow = 4;
  for (int k = 1; k <= 4; ++k)
    for (int i = 1; i <= 4; ++i) ControlGrid(k, i) = {-120 + 80.0f * float(i - 1), -120 + 80.0f * float(k - 1), -600};
  ElementTable(solid).PlacementStep = {0, 2, 0};
  ElementTable(solid).AnimationFlag = 1;
  CurrentRow = solid;
  RenderTexturedBezierSolid(solid, 1);
  // The net's normals face away from the eye: dimmed to 0.4 of the texel.
  EXPECT_EQ(At(500, 220), RGB(0, 102, 0));
  EXPECT_EQ(At(420, 220), RGB(102, 0, 0));
  EXPECT_EQ(At(420, 300), RGB(40, 0, 0));
  EXPECT_EQ(ElementTable(solid).Placement.Y, 2);
  // A still row keeps its stored pose however often it is rendered.
  ElementTable(solid).AnimationFlag = 0;
  RenderTexturedBezierSolid(solid, 1);
  EXPECT_EQ(ElementTable(solid).Placement.Y, 2);
}

}  // namespace
}  // namespace selkirn::testrender
