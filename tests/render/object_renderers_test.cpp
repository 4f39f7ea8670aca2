// The render window's object renderers and the texture placement, each
// called as the run calls it.
#include <gtest/gtest.h>

#include <cmath>

#include "model/tables.h"
#include "platform/testing.h"
#include "render/form39.h"
#include "render/map_paste_rect.h"
#include "render/map_picture.h"
#include "render/map_values.h"
#include "render/outline_renderers.h"
#include "render/render_run.h"
#include "render/texture_placement.h"
#include "render_fixture.h"
#include "render_scene.h"
#include "views/persp.h"

namespace selkirn::testrender {
namespace {

using platform::GreenOf;
using platform::RedOf;
using testing_support::AppendSceneRow;

// Runs the render window's drawing routines on small scenes and checks single pixels, lit counts
// and the state they leave behind. The fixture sets a plain camera that puts the scene's origin at
// pixel (458, 258), with one unit to a pixel at z = 0, so expected positions follow directly from
// coordinates. Tests append rows to the shared tables, set the globals a run would have set, call
// a renderer and read the picture with At or Lit. Animation steps and the map box are checked
// through the same tables and globals.
class ObjectRenderers : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    testing_support::UsePlainRenderCamera();
  }
  // A grid solid of two rings of five points across the picture (z = 0),
  // facing the eye: four quads side by side, x from -200 to 200.
  static int32_t FlatStrip(float kind) {
    // The members must be appended right after their node, since the range set below names them as
    // node + 1 and node + 2.
    const int32_t node = AppendSceneRow("strip", 2, TypeSolid, KindSolidNode, 13);
    ElementTable(node).Colour = {0, 200, 0};
    ChildCountOf(node) = 2;
    for (float y : {-50.0f, 50.0f}) {
      const int32_t m = AppendSceneRow("*r", 3, TypeMember, kind, 5);
      for (int k = 1; k <= 5; ++k) PointTable(m, k) = {-200 + 100.0f * float(k - 1), y, 0};
    }
    // The renderers work on the rows in this range, so it has to cover exactly the two rings.
    PerspRangeFirst = int16_t(node + 1), PerspRangeLast = int16_t(node + 2);
    CurrentRow = node;
    return node;
  }
};

TEST_F(ObjectRenderers, TexturePlacementFollowsTheMapView) {
  const int32_t row = AppendSceneRow("map", 2, TypeMapFace, 0, 13);
  // Slots 10 and 11 hold the source box's corners, 12 and 13 the range it is pasted over. In the
  // top view the range's height comes from Z: 25 - (-25) = 50, which matches the box's 60 - 10 and
  // gives a scale of 1.
  PointTable(row, 10) = {10, 10, 0}, PointTable(row, 11) = {110, 60, 0};
  PointTable(row, 12) = {-50, 0, -25}, PointTable(row, 13) = {50, 0, 25};
  PointTable(row, 9) = {1, 0, 1};  // a chosen source range, the top view
  FitMapToPasteRange(row, MapFit::Plain);
  EXPECT_EQ(ActiveView, 1);
  EXPECT_EQ(MapBoxWidth, 100);
  EXPECT_EQ(MapBoxHeight, 50);
  EXPECT_EQ(MapBoxCentreX, 60);
  EXPECT_EQ(MapBoxCentreY, 35);
  EXPECT_EQ(PasteWidth, 100);
  EXPECT_EQ(PasteHeight, 50);
  EXPECT_EQ(MapScaleH, 1);
  EXPECT_EQ(MapScaleV, 1);
  EXPECT_EQ(PasteCentreX, 0);
  EXPECT_EQ(PasteCentreZ, 0);
  // The front view sees no height: the flat span counts as 1.
  PointTable(row, 9).Z = 2;
  // The vertical span is now Y, from 0 to 0. Taken as 1 it avoids a division by zero and gives 50
  // / 1 = 50.
  FitMapToPasteRange(row, MapFit::G2);
  EXPECT_EQ(MapScaleV, 50);
  // Variant P takes the first X times pi.
  PointTable(row, 12).X = 2;
  FitMapToPasteRange(row, MapFit::P);
  EXPECT_FLOAT_EQ(PasteMinX, float(2 * 3.14159265358979));
  // A view outside 1..3 sets the box and range only.
  PointTable(row, 9).Z = 4;
  // Kept to show that the scale is not worked out again: the wider box of 210 - 10 = 200 would
  // otherwise change it.
  const float scale = MapScaleH;
  PointTable(row, 11).X = 210;
  FitMapToPasteRange(row, MapFit::Plain);
  EXPECT_EQ(MapBoxWidth, 200);
  EXPECT_EQ(MapScaleH, scale);
  // A source range never chosen is the whole picture the loader read.
  PointTable(row, 9) = {0, 0, 1};
  // With slot 9's X at 0 the corners in slots 10 and 11 are ignored, and the box is 123 - 5 = 118
  // wide and 91 - 5 = 86 high.
  MapBoxDefault = {5, 5, 123, 91};
  FitMapToPasteRange(row, MapFit::Plain);
  EXPECT_EQ(MapBoxX1, 5);
  EXPECT_EQ(MapBoxWidth, 118);
  EXPECT_EQ(MapBoxHeight, 86);
  EXPECT_FLOAT_EQ(MapScaleH, 118.0f / 48);  // over the range from X = 2 to 50
}

TEST_F(ObjectRenderers, AGridSolidTakesItsSecondColourFromItsPoint) {
  const int32_t node = FlatStrip(KindOpenLine);
  PointTable(node, 3) = {200, 0, 0};  // second colour
  PointTable(node, 11).Z = 3;         // from point 3 on
  RenderSolid(node);
  // The pixels lie at x = -150 and x = 150, in the middle of the first and the last quad, well
  // away from the colour change at point 3 (x = 0, pixel 458).
  const platform::Color left = At(308, 258), right = At(608, 258);
  EXPECT_GT(GreenOf(left), RedOf(left));
  EXPECT_GT(RedOf(right), GreenOf(right));
}

TEST_F(ObjectRenderers, GridSolidsStepTheirAnimationOncePerFrameAndOnlyWhenAnimated) {
  const int32_t node = FlatStrip(KindClosedPolygon);
  ElementTable(node).RotationStep = {0, 10, 0};
  ElementTable(node).PlacementStep = {1, 0, 0};
  RenderSolid(node);
  EXPECT_EQ(ElementTable(node).Rotation.Y, 0) << "a still solid keeps its pose";
  // The closing point is written one slot past the ring's five, and the count stays 5, so drawing
  // again does not lengthen the ring.
  EXPECT_EQ(PointTable(node + 1, 6).X, PointTable(node + 1, 1).X) << "a closed ring's point 1 follows its last";
  EXPECT_EQ(PointCountOf(node + 1), 5);
  ElementTable(node).AnimationFlag = 1;
  RenderSolid(node);
  // One step of 10 for the whole solid; a step for each of its two rings would give 20.
  EXPECT_EQ(ElementTable(node).Rotation.Y, 10);
  EXPECT_EQ(ElementTable(node).Placement.X, 1);
  // The textured renderer steps the same pose, so it goes on from 10 to 20.
  RenderTexturedSolid(node);
  EXPECT_EQ(ElementTable(node).Rotation.Y, 20);
  EXPECT_EQ(PerspRangeFirst, node + 1) << "the range comes back";
}

TEST_F(ObjectRenderers, AClosedBezierOutlineFillsItsCurveInGreyWhenBlack) {
  const int32_t row = AppendSceneRow("pb", 2, TypeElement, KindBezierOutline, 4);
  SolidNumberOf(row) = 1;
  SolidRecord& s = SolidTable(1);
  // The solid tables outlive a test, so the record is cleared before its fields are set.
  s = SolidRecord{};
  s.Columns = 12, s.Rows = 1, s.FirstGridRow = 1, s.LastGridRow = 1;
  // A circle of radius 100 by four knots and their handles.
  const float r = 100, h = 55.23f;
  const Point3 net[12] = {{r, 0, 0},   {r, h, 0},   {h, r, 0},   {0, r, 0},  {-h, r, 0},  {-r, h, 0},
                          {-r, 0, 0},  {-r, -h, 0}, {-h, -r, 0}, {0, -r, 0}, {h, -r, 0},  {r, -h, 0}};
  // The grid counts from 1, which puts the knots in columns 1, 4, 7 and 10, each followed and
  // preceded by a handle; the last two handles lead back to column 1.
  for (int k = 0; k < 12; ++k) ControlGrid(1, k + 1) = net[k];
  RenderBezierOutlinePolygon(row);
  const platform::Color centre = At(458, 258);
  EXPECT_EQ(RedOf(centre), GreenOf(centre));
  EXPECT_GT(RedOf(centre), 100);
  // The radius of 100 projects to 100 pixels.
  EXPECT_NE(At(458 + 95, 258), platform::kBlack) << "inside the curve's right";
  EXPECT_EQ(At(458 + 105, 258), platform::kBlack) << "beyond it";
  // This point is about 113 from the centre, past the radius of 100, though both its offsets are
  // below 100.
  EXPECT_EQ(At(458 + 80, 258 + 80), platform::kBlack) << "outside the curve, inside its square";
  EXPECT_EQ(CurrentSolidColumns, 12);
}

TEST_F(ObjectRenderers, PerFaceSolidsLeaveJoinedSpansOpenAndStepWhenAnimated) {
  TemplateRadius = 80;
  CylinderHeight = 150;
  PrimitiveTemplate(0, 0) = {0, 0, 0};
  BuildCylinderTemplate(OrthoView::Top, 80, 150);
  // Must be read before the cylinder is made, because its node takes the next free row and
  // RowCount then moves on.
  const int32_t row = ToIndex(RowCount) + 1;
  ASSERT_TRUE(MakeBezierCylinder(1));
  const int32_t solid = ToIndex(SolidNumberOf(row));
  RenderBezierSolidPerFace(row, solid);
  const int whole = Lit();
  EXPECT_GT(whole, 10000);
  EXPECT_EQ(ElementTable(row).Placement.Y, 0);

  // Every patch row between joined members: knots 1..3 left open.
  Form4.Picture1.Cls();
  // The depths go together with the picture: left in place, those of the first drawing could hide
  // faces of the second, and old pixels would count as lit.
  ClearDepthArea();
  for (int m = 1; m <= 7; ++m) {
    ElementTable(row + m).JoinGroup = 1;
    ElementTable(row + m).JoinFirstPoint = 1, ElementTable(row + m).JoinLastPoint = 3;
  }
  ElementTable(row).AnimationFlag = 1;
  ElementTable(row).PlacementStep = {0, 5, 0};
  RenderBezierSolidPerFace(row, solid);
  // Fewer pixels than the whole cylinder but more than none: the joined spans are left out and the
  // rest is still drawn.
  EXPECT_LT(Lit(), whole);
  EXPECT_GT(Lit(), 0);
  EXPECT_EQ(ElementTable(row).Placement.Y, 5) << "one step per frame";
}

TEST_F(ObjectRenderers, ABackgroundIsDrawnAtItsSizeOrRefusedWhenTooSmallToStretch) {
  testing_support::SaveCheckerPicture("C:\\Selkirn\\GXDAT\\mapfile\\bg.bmp", 100, 50);
  testing_support::SaveCheckerPicture("C:\\Selkirn\\GXDAT\\mapfile\\tiny.bmp", 10, 30);
  LoadBackgroundPicture(0, "bg.bmp");
  EXPECT_NE(At(1, 1), platform::kBlack);
  // Picture pixels count from 1, so a 100 by 50 picture ends at (100, 50) and the next column and
  // row stay black.
  EXPECT_NE(At(100, 50), platform::kBlack);
  EXPECT_EQ(At(101, 50), platform::kBlack);
  EXPECT_EQ(At(100, 51), platform::kBlack);
  EXPECT_EQ(MapBoxX2, 95);
  EXPECT_EQ(MapBoxY2, 45);
  EXPECT_EQ(Form4.Text7.Text(), "95");
  LoadBackgroundPicture(1, "tiny.bmp");
  EXPECT_EQ(platform::testing::Messages().back(),
            "背景画像が小さすぎて画面に合わせられません: C:\\Selkirn\\GXDAT\\mapfile\\tiny.bmp");
  // The refused picture is 10 wide; the size of the one before it is kept.
  EXPECT_EQ(MapWidth, 100);
  LoadBackgroundPicture(1, "bg.bmp");
  EXPECT_NE(At(900, 500), platform::kBlack) << "stretched over the render area";
  EXPECT_EQ(PasteMaxX, 917);
}

TEST_F(ObjectRenderers, TheRenderMethodWindowStartsAtItsShownOption) {
  const int32_t row = AppendSceneRow("be", 2, TypeBezierSolid, KindBezierSolidNode, 13);
  CurrentNode = float(row);
  Form39.Show();
  platform::testing::Click(Form39.Command1);
  EXPECT_EQ(ElementTable(row).RenderMethod, 1) << "1面毎 as shown";
  // Set away from 5 so that the 5 checked below cannot be a leftover.
  FaceDivisionsU = FaceDivisionsV = 3;
  Form39.Show();
  platform::testing::Click(Form39.Option3);
  platform::testing::Click(Form39.Command2);
  // Command2 leaves the row's method at 1, but the window keeps Option3 marked, so the next
  // Command1 without a new choice stores 2.
  EXPECT_EQ(ElementTable(row).RenderMethod, 1);
  EXPECT_EQ(FaceDivisionsU, 5);
  Form39.Show();
  platform::testing::Click(Form39.Command1);
  EXPECT_EQ(ElementTable(row).RenderMethod, 2) << "the cancelled choice stays chosen";
}

}  // namespace
}  // namespace selkirn::testrender
