// The square and circle templates: placing, picking and dragging the
// handles, and the rows their commits make; the circle generator.
#include <cmath>

#include "creation_fixture.h"
#include "model/messages.h"
#include "model/tree_mirror.h"
#include "views/element_drawing.h"
#include "views/persp_rotation.h"

namespace selkirn::testcreation {
namespace {

// The XOR figures as they show on the white picture: green lines turn
// magenta, cyan boxes red.
const platform::Color kBoxOnWhite = platform::RGB(255, 0, 0);
const platform::Color kOutlineOnWhite = platform::RGB(255, 0, 255);

class TemplateTest : public CreationTest {
 protected:
  // Screen point of template point i (0 the centre) in the top view.
  static ScreenPoint TopHandle(int i) {
    const Point3 c = ShapeTemplate(0);
    const Point3 o = i == 0 ? Point3{} : ShapeTemplate(i);
    return {ScreenX(c.X + o.X), ScreenY(c.Z + o.Z)};
  }
};

TEST_F(TemplateTest, SquarePlacedMovedSizedAndCommittedWhereItStands) {
  const int32_t before = Rows();
  const auto blank = PixelsOf(Form1.Picture1);
  driver::Click(Form1.Command45);  // "正方"
  EXPECT_EQ(EditMode, 14);
  EXPECT_EQ(Form1.Text13.Text(), "正方形を作成する");

  // The first press places the template and picks its centre: the drag moves it.
  DragTop(ScreenX(0), ScreenY(0), ScreenX(20), ScreenY(-10));
  const float a = Form1.Picture2.ScaleHeight() / 4;
  EXPECT_FLOAT_EQ(TemplateRadius, a);
  EXPECT_EQ(TemplateHandle, 0);
  EXPECT_FLOAT_EQ(ShapeTemplate(0).X, 20);
  EXPECT_FLOAT_EQ(ShapeTemplate(0).Z, -10);

  // Handle 5 sizes along X, handle 3 along -Z.
  const ScreenPoint h5 = TopHandle(5);
  DragTop(h5.X, h5.Y, h5.X + 10, h5.Y + 7);
  EXPECT_EQ(TemplateHandle, 5);
  EXPECT_FLOAT_EQ(TemplateRadius, a + 10);
  const ScreenPoint h3 = TopHandle(3);
  DragTop(h3.X, h3.Y, h3.X, h3.Y - 5);
  EXPECT_EQ(TemplateHandle, 3);
  EXPECT_FLOAT_EQ(TemplateRadius, a + 15);
  PressTop(1, 1, 1);  // away from every box
  EXPECT_EQ(TemplateHandle, kNoHandle);
  MoveTop(50, 50);
  EXPECT_FLOAT_EQ(TemplateRadius, a + 15);
  ReleaseTop();

  PressTop(2, 5, 5);
  const int32_t r = before + 1;
  ASSERT_EQ(Rows(), r);
  const float s = a + 15;
  EXPECT_EQ(NameOf(r), "squue       ");
  EXPECT_EQ(ElementTable(r).KindCode.str(), "SQ");
  EXPECT_EQ(MemberKindOf(r), KindClosedPolygon);
  EXPECT_EQ(PointCountOf(r), 7);
  EXPECT_FLOAT_EQ(PointTable(r, 2).X, -s);  // upper left corner
  EXPECT_FLOAT_EQ(PointTable(r, 2).Z, -s);
  EXPECT_FLOAT_EQ(PointTable(r, 7).Z, s);   // lower left: no middle point below
  EXPECT_FLOAT_EQ(ElementTable(r).Position.X, 20);
  EXPECT_FLOAT_EQ(ElementTable(r).Position.Z, -10);
  EXPECT_FLOAT_EQ(ElementTable(r).BoundsMax.X, s);
  EXPECT_EQ(TreeList(r).Text, "squue       ");
  EXPECT_EQ(EditMode, 0);
  EXPECT_EQ(PrimitiveInProgress, 1);
  // The template and its handle boxes are gone: every view shows the new
  // row as the model has it.
  EXPECT_EQ(CountColour(Form1.Picture1, kBoxOnWhite), 0);
  EXPECT_EQ(CountColour(Form1.Picture1, kOutlineOnWhite), 0);
  EXPECT_NE(PixelsOf(Form1.Picture1), blank);
  EXPECT_EQ(testing_support::ViewsUnlikeAFreshRedraw(), "");
}

TEST_F(TemplateTest, HandlePicksWithinThreePointTwoPixelsCentreFirst) {
  driver::Click(Form1.Command45);
  PressTop(1, ScreenX(0), ScreenY(0));
  ReleaseTop();
  const ScreenPoint c = TopHandle(0), h5 = TopHandle(5);
  struct Case {
    float x, y;
    int16_t square;
  } cases[] = {
      {c.X, c.Y, 0}, {c.X + 3.2f, c.Y - 3.2f, 0}, {c.X + 3.3f, c.Y, 9},
      {h5.X - 3.2f, h5.Y, 5}, {h5.X, h5.Y + 3.4f, 9},
  };
  for (const Case& k : cases) {
    int16_t handle = -1;
    PickSquareHandleTop(k.x, 0, k.y, handle);
    EXPECT_EQ(handle, k.square) << k.x << "," << k.y;
  }
  // A template of half size 0 has every handle on its centre: the centre wins.
  Form1.Picture1.DrawMode = platform::DrawXorPen;
  BuildSquareTemplateTop(0);
  TemplateRadius = 0;
  BuildSquareTemplateTop(0);
  int16_t handle = -1;
  PickSquareHandleTop(c.X, 0, c.Y, handle);
  EXPECT_EQ(handle, 0);
}

TEST_F(TemplateTest, TopCircleIsGeneratedWithTheDivisionsAtTheTemplateCentre) {
  const int32_t before = Rows();
  const auto blank = PixelsOf(Form1.Picture1);
  driver::Click(Form1.mnuSakuseiIt(3));  // "円形"
  EXPECT_EQ(EditMode, 4);
  PrimitiveDivisions = 24;
  DragTop(ScreenX(0), ScreenY(0), ScreenX(-30), ScreenY(25));
  const float r = Form1.Picture1.ScaleHeight() / 4;
  EXPECT_FLOAT_EQ(TemplateRadius, r);
  // Handle 7 dragged past the centre gives a negative radius.
  const ScreenPoint h7 = TopHandle(7);
  DragTop(h7.X, h7.Y, h7.X - 2 * r - 10, h7.Y);
  EXPECT_EQ(TemplateHandle, 7);
  EXPECT_FLOAT_EQ(TemplateRadius, -r - 10);
  PressTop(2, 0, 0);

  const int32_t row = before + 1;
  EXPECT_EQ(NameOf(row), "circle      ");
  EXPECT_EQ(ElementTable(row).KindCode.str(), "CR");
  EXPECT_EQ(PointCountOf(row), 24);
  EXPECT_FLOAT_EQ(ElementTable(row).Position.X, -30);
  EXPECT_FLOAT_EQ(ElementTable(row).Position.Z, 25);
  const double rr = TemplateRadius;
  for (int i = 1; i <= 24; ++i) {
    const double t = (i - 1) * 15.0 * 3.14159265358979 / 180;
    EXPECT_NEAR(PointTable(row, i).X, -rr * std::cos(t), 1e-3) << i;
    EXPECT_FLOAT_EQ(PointTable(row, i).Y, 0);
    EXPECT_NEAR(PointTable(row, i).Z, rr * std::sin(t), 1e-3) << i;
  }
  // The template is gone; every view shows the new circle.
  EXPECT_EQ(CountColour(Form1.Picture1, kBoxOnWhite), 0);
  EXPECT_NE(PixelsOf(Form1.Picture1), blank);
  EXPECT_EQ(testing_support::ViewsUnlikeAFreshRedraw(), "");
}

TEST_F(TemplateTest, FrontCircleCopiesTheTwelveTemplatePointsInItsPlane) {
  driver::Click(Form1.Command44);
  PrimitiveDivisions = 24;
  CursorModelX = 10, CursorModelY = 20, CursorModelZ = 99;
  CirclePress(OrthoView::Front, 1, 0, 0);
  EXPECT_EQ(TemplateActive, 2);
  const float a = Form1.Picture2.ScaleHeight() / 4;
  CirclePress(OrthoView::Front, 2, 0, 0);
  const int32_t row = Rows();
  EXPECT_EQ(PointCountOf(row), 12);
  EXPECT_FLOAT_EQ(ElementTable(row).Position.Y, 20);
  EXPECT_FLOAT_EQ(ElementTable(row).Position.Z, 0);
  EXPECT_FLOAT_EQ(PointTable(row, 2).X, -0.866025f * a);
  EXPECT_FLOAT_EQ(PointTable(row, 2).Y, 0.5f * a);
  for (int i = 1; i <= 12; ++i) EXPECT_FLOAT_EQ(PointTable(row, i).Z, 0);
}

TEST_F(TemplateTest, CircleGeneratorWritesOnlyForModeOneAndASaneCount) {
  const int32_t row = testing_support::AppendTestRow("c", 2, TypeElement, KindClosedPolygon, 0);
  ObjectRotationX = 10, ObjectRotationY = 20, ObjectRotationZ = 30;
  GenerateCircleRow(1, 10, 12, row);
  ASSERT_EQ(PointCountOf(row), 12);
  // The generator turns with an angle of its own: the object rotation stays.
  EXPECT_EQ(ObjectRotationX, 10);
  EXPECT_EQ(ObjectRotationY, 20);
  EXPECT_EQ(ObjectRotationZ, 30);
  // Twelve points lie on the template's points, in the opposite order.
  TemplateRadius = 10;
  ShapeTemplate(0) = Point3{};
  TemplateActive = 1;
  BuildCircleTemplateTop(10);
  for (int i = 2; i <= 12; ++i) {
    EXPECT_NEAR(PointTable(row, i).X, ShapeTemplate(14 - i).X, 1e-4) << i;
    EXPECT_NEAR(PointTable(row, i).Z, ShapeTemplate(14 - i).Z, 1e-4) << i;
  }
  for (auto [mode, n] : {std::pair<int16_t, int16_t>{0, 12}, {1, 0}, {1, 81}}) {
    GenerateCircleRow(mode, 5, n, row);
    EXPECT_EQ(PointCountOf(row), 12);
    EXPECT_FLOAT_EQ(PointTable(row, 1).X, -10);
  }
}

}  // namespace
}  // namespace selkirn::testcreation

namespace selkirn::testcreation {
namespace {

TEST_F(TemplateTest, CommitIntoAFullTableIsRefusedAndTheTemplateStays) {
  driver::Click(Form1.Command45);
  PressTop(1, ScreenX(0), ScreenY(0));
  ReleaseTop();
  RowCount = kLastRow;
  RowCountVar = kLastRow;
  PressTop(2, 0, 0);
  EXPECT_EQ(driver::Messages().back(), msg::kRowsFull);
  EXPECT_EQ(Rows(), kLastRow);
  EXPECT_EQ(EditMode, 14);
  EXPECT_EQ(PrimitiveInProgress, 1);
}

}  // namespace
}  // namespace selkirn::testcreation
