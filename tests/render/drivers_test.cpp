// The drivers end to end: model rows in front of the eye (at the origin,
// looking down -Z), rendered into the picture through the whole path.
#include <algorithm>
#include <cmath>

#include "model/net_settings.h"
#include "model/tables.h"
#include "render/render_drivers.h"
#include "geometry/patch.h"
#include "render/row_screen_tests.h"
#include "render/smooth_polygon.h"
#include "render_fixture.h"

namespace selkirn::testrender {
namespace {

using platform::RGB;
using testing_support::AppendTestRow;

class Drivers : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    LightSettings(1) = 0.0, LightSettings(2) = 0.0, LightSettings(3) = 1000.0;
    LightSettings(7) = 0.0, LightSettings(8) = 0.0, LightSettings(9) = 0.0;
  }
  // A flat Bezier net of one patch, 240 by 240 at Z = -600, facing the eye.
  static int32_t OnePatchSolid(float memberKind) {
    const int32_t row = AppendTestRow("patch", 2, TypeBezierSolid, memberKind, 0);
    SolidNumberOf(row) = 1;
    ElementTable(row).Colour = {200, 200, 200};
    SolidRecord& s = SolidTable(1);
    s = SolidRecord{};
    s.Columns = 4, s.Rows = 4, s.FirstGridRow = 1, s.LastGridRow = 4, s.ShadeFactor = 1;
    for (int k = 1; k <= 4; ++k)
      for (int i = 1; i <= 4; ++i) ControlGrid(k, i) = {-120 + 80.0f * float(i - 1), -120 + 80.0f * float(k - 1), -600};
    return row;
  }
  // Lit pixels outside the patch's screen square (398.5..518.5, 198.5..318.5).
  static int LitOutsidePatch() {
    int n = 0;
    for (int y = 0; y < 517; ++y)
      for (int x = 0; x < 917; ++x)
        if ((x < 398 || x > 519 || y < 198 || y > 319) && At(x, y) != platform::kBlack) ++n;
    return n;
  }
};

// Light, normal and view all along +Z: (255 * 1.1 + 0.8 + 10, 10.8, 10.8).
TEST_F(Drivers, APolygonRowIsLitOnceAndFilledFlat) {
  const int32_t row = AppendTestRow("tri", 2, TypeElement, KindClosedPolygon, {{-30, -20, -100}, {30, -20, -100}, {0, 40, -100}});
  ElementTable(row).Colour = {255, 0, 0};
  RenderPolygonRow(row);
  EXPECT_EQ(At(458, 258), RGB(255, 11, 11));
  EXPECT_EQ(At(458, 140), RGB(255, 11, 11)) << "near the apex (458.5, 138.5)";
  EXPECT_EQ(At(458, 320), platform::kBlack) << "below the base (y 318.5)";
  EXPECT_NEAR(DepthBuffer(458, 258), 100, 1e-2);
  EXPECT_EQ(CountColour(Form4.Picture1, RGB(255, 11, 11)), Lit());
}

TEST_F(Drivers, ABlackPolygonRendersGreyAndShortRowsNothing) {
  const int32_t grey = AppendTestRow("tri", 2, TypeElement, KindClosedPolygon, {{-30, -20, -100}, {30, -20, -100}, {0, 40, -100}});
  RenderPolygonRow(grey);
  EXPECT_EQ(At(458, 258), RGB(209, 209, 209)) << "180 * 1.1 + 0.8 + 10";
  Form4.Picture1.Cls();
  ClearDepthArea();
  const int32_t line = AppendTestRow("two", 2, TypeElement, KindClosedPolygon, {{-30, -20, -100}, {30, -20, -100}});
  RenderPolygonRow(line);
  const int32_t none = AppendTestRow("none", 2, TypeElement, KindClosedPolygon, 0);
  RenderPolygonRow(none);
  EXPECT_EQ(Lit(), 0);
}

// An animated row is drawn with its own pose and steps on; the row selected
// in the tree is left as it was.
TEST_F(Drivers, AnAnimatedRowStepsItsOwnPose) {
  const int32_t selected = AppendTestRow("sel", 2, TypeElement, KindClosedPolygon, {{0, 0, -100}, {1, 0, -100}, {0, 1, -100}});
  ElementTable(selected).RotationStep = {0, 0, 7};
  const int32_t row = AppendTestRow("anim", 2, TypeElement, KindClosedPolygon, {{-30, -20, -100}, {30, -20, -100}, {0, 40, -100}});
  ElementRecord& e = ElementTable(row);
  e.Colour = {255, 0, 0};
  e.AnimationFlag = 1;
  e.Placement = {100, 0, 0};      // drawn 300 pixels to the right
  e.PlacementStep = {5, 0, 0};
  CurrentNode = float(selected);
  RenderPolygonRow(row);
  EXPECT_EQ(platform::RedOf(At(458 + 300, 258)), 255);
  EXPECT_EQ(At(458, 258), platform::kBlack);
  EXPECT_EQ(ElementTable(row).Placement.X, 105);
  EXPECT_EQ(ElementTable(selected).Rotation.Z, 0);
}

TEST_F(Drivers, EveryBezierMemberDrawsAOnePatchNetWhereItStands) {
  const struct {
    const char* what;
    void (*member)(int32_t, int32_t);
    float kind;
  } members[] = {{"rows", RenderBezierSolidByRows, KindBezierSolidNode},
                 {"columns", RenderBezierSolidByColumns, KindBezierSolidNode},
                 {"whole", RenderBezierSolidWhole, KindBezierSolidNode},
                 {"patches", RenderBezierSolidByPatches, KindBezierCylinderNode},
                 {"fallback", RenderBezierSolidFallback, KindOpenLine},
                 {"sphere", RenderBezierSphere, KindBezierSphereNode}};
  for (const auto& m : members) {
    SCOPED_TRACE(m.what);
    Form4.Picture1.Cls();
    ClearDepthArea();
    const int32_t row = OnePatchSolid(m.kind);
    m.member(row, 1);
    EXPECT_NE(At(458, 258), platform::kBlack);
    EXPECT_NE(At(401, 201), platform::kBlack);
    EXPECT_NE(At(516, 316), platform::kBlack);
    EXPECT_EQ(LitOutsidePatch(), 0);
    EXPECT_NEAR(DepthBuffer(458, 258), 600, 0.5);
  }
}

// A ring closed in its columns (3n columns) ends its last patch on column
// 1; what stands after the net's last column is never read.
TEST_F(Drivers, AClosedRingNeverReadsPastItsLastColumn) {
  const int32_t row = OnePatchSolid(KindBezierSolidNode);
  SolidTable(1).Columns = 3;
  for (int k = 1; k <= 4; ++k) ControlGrid(k, 4) = {0, 0, -400};  // stale: would cover the picture
  for (int k = 1; k <= 4; ++k) ControlGrid(k, 1) = ControlGrid(k, 3);  // the ring closes flat
  RenderBezierSolidByRows(row, 1);
  EXPECT_EQ(LitOutsidePatch(), 0);
}

// The cylinder's node rotation becomes the object rotation and stays: a
// sphere rendered after it is turned by it too.
TEST_F(Drivers, ThePatchMemberLeavesTheNodeRotationInForce) {
  const int32_t row = OnePatchSolid(KindBezierCylinderNode);
  PointTable(row, 5) = {0, 30, 0};
  ObjectRotationX = 5, ObjectRotationZ = 7;
  RenderBezierSolidByPatches(row, 1);
  EXPECT_EQ(ObjectRotationX, 0);
  EXPECT_EQ(ObjectRotationY, 30);
  EXPECT_EQ(ObjectRotationZ, 0);
  const int cylinder = Lit();
  EXPECT_GT(cylinder, 0);
  EXPECT_EQ(At(458, 258), platform::kBlack) << "turned 30 degrees about the Y axis, off the centre";

  Form4.Picture1.Cls();
  ClearDepthArea();
  MemberKindOf(row) = KindBezierSphereNode;
  RenderBezierSphere(row, 1);
  EXPECT_EQ(Lit(), cylinder) << "the same net turned the same way";
}

// The per-face path: a patch evaluated, the normals of its samples in
// FaceNormalGrid (here all facing the eye), then drawn smooth; a patch
// reaching behind the eye is cut at depth 1.
TEST_F(Drivers, ASmoothPatchIsLitFromTheNormalsAtItsSamples) {
  for (int k = 1; k <= 4; ++k)
    for (int i = 1; i <= 4; ++i) PatchControlGrid(k, i) = {-120 + 80.0f * float(i - 1), -120 + 80.0f * float(k - 1), -600};
  SetScaledEyeFromEye();
  EvalBezierPatch(1, 2, 3, 4, 1, 2, 3, 4);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) FaceNormalGrid(i, j) = {0, 0, 1};
  RenderSmoothPolygon(5, 5, 1, 100, 100, 100);
  // Light, normal and view along the axis at the centre: 110 + 0.8 + 10.
  EXPECT_EQ(At(458, 258), RGB(121, 121, 121));
  EXPECT_EQ(LitOutsidePatch(), 0);
  EXPECT_NEAR(LightDirZ, 1, 1e-6);

  Form4.Picture1.Cls();
  ClearDepthArea();
  for (int k = 1; k <= 4; ++k)  // from far in front to behind the eye
    for (int i = 1; i <= 4; ++i)
      PatchControlGrid(k, i) = {-120 + 80.0f * float(i - 1), -100, 200 - 300.0f * float(k - 1)};
  EvalBezierPatch(1, 2, 3, 4, 1, 2, 3, 4);
  RenderSmoothPolygon(5, 5, 1, 100, 100, 100);
  EXPECT_GT(Lit(), 0);
  float nearest = kDepthFar;
  for (int x = 1; x <= 917; ++x)
    for (int y = 1; y <= 517; ++y) nearest = std::min(nearest, DepthBuffer(x, y));
  EXPECT_GT(nearest, 10) << "nothing nearer than the fills draw";
}

TEST_F(Drivers, AnObjectIsOffScreenWhenBothBoxCornersFailOneRule) {
  const int32_t row = OnePatchSolid(KindBezierSolidNode);
  ElementRecord& e = ElementTable(row);
  const struct {
    const char* what;
    Point3 lo, hi;
    int16_t flag;
  } cases[] = {{"in front", {-30, -30, -100}, {30, 30, -100}, 0},
               {"left", {-1500, -30, -100}, {-700, 30, -100}, 1},
               {"across, in front", {-900, -30, -100}, {900, 30, -100}, 0},
               {"behind the eye", {-30, -30, 10}, {30, 30, 50}, 1},
               {"below", {-30, -900, -100}, {30, -300, -100}, 1}};
  for (const auto& c : cases) {
    e.BoundsMin = c.lo, e.BoundsMax = c.hi;
    int16_t flag = 9;
    IsObjectOffScreen(flag, row);
    EXPECT_EQ(flag, c.flag) << c.what;
  }
}

TEST_F(Drivers, GroupRowsArePlacedByTheCurrentRowsPose) {
  const int32_t node = AppendTestRow("node", 2, TypeMapFace, KindPointSet, 0);
  const int32_t outline = AppendTestRow("pl", 3, TypeElement, KindClosedPolygon, {{1, 0, 0}, {0, 2, 0}, {0, 0, 3}});
  ElementTable(node).Rotation = {0, 0, 90};
  ElementTable(node).Placement = {10, 20, 30};
  CurrentRow = node;
  int32_t done = -1;
  TransformGroupRowsForRender(outline, outline, done, 3);
  ASSERT_EQ(done, 1);
  EXPECT_NEAR(RenderWorkPoints(1, 1).X, 10, 1e-5);
  EXPECT_NEAR(RenderWorkPoints(1, 1).Y, 21, 1e-5);
  EXPECT_NEAR(RenderWorkPoints(1, 2).X, 8, 1e-5);
  EXPECT_NEAR(RenderWorkPoints(1, 3).Z, 33, 1e-5);
  TransformGroupRowsForRender(outline, outline - 1, done, 3);
  EXPECT_EQ(done, 0);
  TransformGroupRowsForRender(1, 300, done, 3);
  EXPECT_EQ(done, 0) << "more rows than the work table holds";
}

}  // namespace
}  // namespace selkirn::testrender
