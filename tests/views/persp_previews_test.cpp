// The perspective view's part in the edits of the orthographic views: the
// XOR previews (drawn twice, they leave the picture as it was), the angle
// arguments that turn one drawing only, and the rotation display's
// row-by-row repaint.
#include <functional>

#include "model/state.h"
#include "persp_fixture.h"
#include "views/view_mapping.h"

namespace selkirn::testviews {
namespace {

constexpr platform::Color kCyanOverWhite = kRed;
constexpr platform::Color kCyanOverBlue = platform::RGB(0, 255, 0);

// A grid solid of two closed rings, at y = 0 and y = 40 relative to the
// node, the node at `position`.
int32_t AddGridSolid(Point3 position = {}) {
  const int32_t node = testing_support::AppendTestRow("SD", 2, TypeSolid, KindSolidNode, 0);
  ElementTable(node).Position = position;
  ChildCountOf(node) = 2;
  for (float y : {0.0f, 40.0f})
    testing_support::AppendTestRow("*m", 3, TypeMember, KindClosedPolygon,
                                   {{-40, y, 0}, {40, y, 0}, {40, y, 0.5f}, {-40, y, 0.5f}});
  return node;
}

TEST_F(PerspTest, ThePointDragPreviewIsAnXorPairAndShowsOneMemberOfASolid) {
  const int32_t line = AddElement(KindClosedPolygon, {{-40, 0, 0}, {40, 0, 0}, {0, 40, 0}});
  const int32_t dots = AddElement(KindPointSet, {{0, -40, 0}});
  ElementTable(dots).Colour = {10, 200, 30};
  RedrawPerspView();
  const std::vector<uint32_t> before = PixelsOf(Form1.Picture4);
  PerspRangeFirst = int16_t(line), PerspRangeLast = int16_t(dots);
  PreviewTransformPersp(0, 255, 255, 0, 0, 0, line, 1);
  EXPECT_EQ(Form1.Picture4.DrawMode, platform::DrawXorPen);
  EXPECT_EQ(At4(cx, cy), kCyanOverBlue);
  PreviewTransformPersp(0, 255, 255, 0, 0, 0, line, 1);
  EXPECT_EQ(PixelsOf(Form1.Picture4), before);
  EXPECT_EQ(PerspRangeFirst, line);
  EXPECT_EQ(PerspRangeLast, dots);
  // Black lines change nothing; the dots still show in their own colour
  // (here over the dot of the repaint, which they take away).
  PreviewTransformPersp(0, 0, 0, 0, 0, 0, line, 1);
  EXPECT_EQ(At4(cx, cy), kBlue);
  EXPECT_EQ(At4(cx, cy + 30), platform::kBlack);

  Form1.Picture4.Cls();
  const int32_t node = AddGridSolid();
  PerspRangeFirst = int16_t(node), PerspRangeLast = int16_t(node + 2);
  PreviewTransformPersp(0, 255, 255, 0, 0, 0, node + 2, 1);
  EXPECT_EQ(At4(cx, cy - 30), kCyanOverWhite);  // the named member
  EXPECT_EQ(At4(cx, cy), platform::kWhite);     // not the other one
  EXPECT_EQ(At4(cx - 30, cy - 15), platform::kWhite);  // nor the columns
}

// A user drags the third point of a polygon in the top view: the
// perspective view shows the moved polygon, and every step's preview is
// taken away by the next one, so that only the first and the last shape
// remain XORed into the picture.
TEST_F(PerspTest, APointDraggedInTheTopViewFollowsInThePerspectiveView) {
  ViewZoom = 1;
  ViewPanX = ViewPanY = ViewPanZ = 0;
  CrossHalfSize = 0;
  SetViewCentre(TopView());
  const float tx = ViewCentreXTop, ty = ViewCentreYTop;
  const int32_t row = AddElement(KindClosedPolygon, {{-40, 0, 0}, {40, 0, 0}, {0, 40, 0}});
  CurrentRow = 0;
  SelectedRow = row;
  SelectedPoint = 3;
  EditMode = ModeEditLinePoints;
  RedrawTopView();
  RedrawPerspView();
  const std::vector<uint32_t> before = PixelsOf(Form1.Picture4);
  platform::PictureBox& top = Form1.Picture1;
  platform::testing::MouseDown(top, 1, 0, tx, ty);
  platform::testing::MouseMove(top, 1, 0, tx + 10, ty);
  platform::testing::MouseMove(top, 1, 0, tx + 20, ty);
  platform::testing::MouseUp(top, 1, 0, tx + 20, ty);
  ASSERT_FLOAT_EQ(PointTable(row, 3).X, 20);
  EXPECT_EQ(At4(cx + 22, cy - 15), kCyanOverWhite);  // the new edge from (40, 0) to (20, 40)

  PerspRangeFirst = PerspRangeLast = int16_t(row);
  PreviewTransformPersp(0, 255, 255, 0, 0, 0, row, 3);  // the last shape taken away
  PointTable(row, 3).X = 0;
  PreviewTransformPersp(0, 255, 255, 0, 0, 0, row, 3);  // and the first
  EXPECT_EQ(PixelsOf(Form1.Picture4), before);
}

// The column of a grid-solid drag and the picked ring stand where the solid
// stands, with the XOR pen: twice leaves the picture as it was.
TEST_F(PerspTest, TheColumnAndTheRingOfAGridSolidAreXorPairs) {
  const int32_t node = AddGridSolid({0, 40, 0});
  RedrawPerspView();
  const std::vector<uint32_t> before = PixelsOf(Form1.Picture4);
  CurrentRow = node;
  DrawPolylineXorPersp(255, 0, 0, 0, 0, 0, 0, 1);
  EXPECT_EQ(At4(cx - 30, cy - 45), kCyanOverBlue);  // over the blue column, in cyan whatever the colour
  EXPECT_EQ(CurrentSolidColumns, 4);
  EXPECT_EQ(CurrentSolidRows, 2);
  DrawPolylineXorPersp(255, 0, 0, 0, 0, 0, 0, 1);
  EXPECT_EQ(PixelsOf(Form1.Picture4), before);

  DrawSelectedLineXorPersp(255, 0, 0, 0, 0, 0, node + 2, 1);
  EXPECT_EQ(At4(cx, cy - 60), kRed);  // magenta over blue: the second ring, 80 up
  EXPECT_EQ(At4(cx, cy - 30), kBlue);
  DrawSelectedLineXorPersp(255, 0, 0, 0, 0, 0, node + 2, 1);
  EXPECT_EQ(PixelsOf(Form1.Picture4), before);
}

// Every drawer but the plain range drawer turns its own drawing by its
// angle arguments, and the display's rotation is the same afterwards.
TEST_F(PerspTest, TheAngleArgumentsTurnOneDrawingOnly) {
  const int32_t line = AddElement(KindOpenLine, {{-40, 0, 0}, {40, 0, 0}});
  const int32_t grid = AddGridSolid();
  const int32_t bezier = AddBezierSolid(KindClosedPolygon);
  const int32_t outline = AddElement(KindBezierOutline, {});
  SolidNumberOf(outline) = 1;
  struct Case {
    const char* what;
    std::function<void(float)> draw;  // with the angle about Y
    bool turns;
  } const cases[] = {
      {"range", [&](float b) { PerspRangeFirst = PerspRangeLast = int16_t(line); DrawElementRangePersp(0, b, 0, 0); }, false},
      {"coloured range", [&](float b) { PerspRangeFirst = PerspRangeLast = int16_t(line); DrawElementRangeColoredPersp(0, b, 0, 0, 255, 0, 0); }, true},
      {"clipped range", [&](float b) { PerspRangeFirst = PerspRangeLast = int16_t(line); DrawElementRangeClippedPersp(0, b, 0, 0); }, true},
      {"preview", [&](float b) { PerspRangeFirst = PerspRangeLast = int16_t(line); PreviewTransformPersp(0, 255, 255, 0, b, 0, line, 1); }, true},
      {"current element", [&](float b) { DrawCurrentElementPersp(255, 0, 0, 0, b, 0, line); }, true},
      {"picked line", [&](float b) { DrawSelectedLineXorPersp(255, 0, 0, 0, b, 0, line, 1); }, true},
      {"column", [&](float b) { CurrentRow = grid; DrawPolylineXorPersp(0, 255, 255, 0, b, 0, 0, 1); }, true},
      {"selected column", [&](float b) { DrawSelectedColumnPersp(0, b, 0, grid, 1); }, true},
      {"Bezier solid", [&](float b) { DrawBezierSolidPersp(0, b, 0, bezier); }, true},
      {"Bezier row", [&](float b) { DrawBezierRowPersp(0, b, 0, bezier, 10); }, true},
      {"picked Bezier row", [&](float b) { CurrentRow = bezier; DrawSelectedBezierRowPersp(0, b, 0, bezier + 1); }, true},
      {"outline", [&](float b) { DrawBezierOutlinePersp(0, b, 0, outline); }, true},
      {"XOR column", [&](float b) { int32_t k = 1; CurrentRow = bezier; DrawBezierColumnXorPersp(0, 255, 255, 0, b, 0, 0, k); }, true},
  };
  ObjectRotationY = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Form1.Picture4.DrawMode = platform::DrawCopyPen;
    Form1.Picture4.Cls();
    c.draw(0);
    const std::vector<uint32_t> plain = PixelsOf(Form1.Picture4);
    EXPECT_NE(CountNonWhite(Form1.Picture4), 0);
    Form1.Picture4.DrawMode = platform::DrawCopyPen;
    Form1.Picture4.Cls();
    c.draw(30);
    EXPECT_EQ(PixelsOf(Form1.Picture4) != plain, c.turns);
    EXPECT_EQ(ObjectRotationX, 0);
    EXPECT_EQ(ObjectRotationY, 5);
    EXPECT_EQ(ObjectRotationZ, 0);
  }
}

// While the rotation display runs, a solid made or dissolved repaints the
// view row by row, K scaling the camera point before the projection: a
// point at depth 100 and 10 right lands 12 pixels right with K = 2 (the
// repaint puts it 15 right). Outside the display nothing is drawn.
TEST_F(PerspTest, TheRotationDisplayRepaintsRowByRowWhenASolidChanges) {
  AddElement(KindPointSet, {{10, 0, 0}});
  ProjectionZoom = 2;
  RedrawPerspView();
  ASSERT_NE(At4(cx + 15, cy), platform::kWhite);
  const std::vector<uint32_t> before = PixelsOf(Form1.Picture4);
  EditMode = ModeIdle;
  RedrawPerspViewIfRotating();
  EXPECT_EQ(PixelsOf(Form1.Picture4), before);

  EditMode = ModeRotatePerspective;
  RedrawPerspViewIfRotating();
  EXPECT_EQ(InputState, 7);
  EXPECT_EQ(At4(cx + 12, cy), kBlue);
  EXPECT_EQ(At4(cx + 15, cy), platform::kWhite);
}

}  // namespace
}  // namespace selkirn::testviews
