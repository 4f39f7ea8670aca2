// Placing the texture-map rectangle of a node (mode 20) and re-placing a
// clone instance (mode 50) in the top view.
#include "model/state.h"
#include "render/form15.h"
#include "render/map_paste_rect.h"
#include "top_view_fixture.h"

namespace selkirn::testtopview {
namespace {

constexpr platform::Color kRed = platform::RGB(255, 0, 0);

// The rectangle exists twice here, as corner values and as figures on the picture. The tests need
// both to agree, because the erase is a second XOR drawing of the same figure.
class MapRectTest : public TopViewTest {
 protected:
  void SetUp() override {
    TopViewTest::SetUp();
    node = AddRow(TypeSolid, KindSolidNode, {}, {10, 0, 20});
    CurrentNode = float(node);
    CurrentRow = node;
    EditMode = 20;
    MapBoxWidth = 100;
    MapBoxHeight = 50;
    // Taken before the rectangle is drawn, so comparing with it later shows whether an erase was
    // complete.
    before = PixelsOf(Top());
    // The rectangle as "貼付位置" draws it: model corners (0, 0) and (40, 20)
    // relative to the node at (10, 20).
    SetCorners(Cx + 10, Cy + 20, Cx + 50, Cy + 40);
    platform::PictureBox& top = Top();
    // With the XOR pen, drawing a figure a second time restores the pixels under it.
    top.DrawMode = platform::DrawXorPen;
    top.Box(Cx + 10, Cy + 20, Cx + 50, Cy + 40, kRed, false);
    top.Box(Cx + 10 - 3.5f, Cy + 20 - 3.5f, Cx + 10 + 3.5f, Cy + 20 + 3.5f, kRed, true);
    top.Box(Cx + 50 - 2.4f, Cy + 40 - 2.4f, Cx + 50 + 2.4f, Cy + 40 + 2.4f, kRed, true);
  }
  // Each corner is held both in the pixel rectangle and in single variables. Setting only one of
  // them would leave the two out of step.
  static void SetCorners(float x1, float y1, float x2, float y2) {
    PasteRectPixelsTop = {x1, y1, x2, y2};
    PasteCorner1XTop = x1, PasteCorner1YTop = y1, PasteCorner2XTop = x2, PasteCorner2YTop = y2;
  }
  int32_t node = 0;
  std::vector<uint32_t> before;
};

// "貼付位置" shows the node's range where the node stands: its bounds, or
// the range stored when it was placed before.
TEST_F(TopViewTest, ThePastePositionButtonShowsTheNodesRange) {
  const struct {
    const char* what;
    bool stored;
  } cases[] = {{"from the bounds", false}, {"from the stored range", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t node = AddRow(TypeSolid, KindSolidNode, {}, {10, 0, 20});
    // In the stored case the bounds are deliberately different. Reading them instead of the stored
    // range would put corner 1 at Cx + 5, not at Cx + 10.
    ElementTable(node).BoundsMin = c.stored ? Point3{-5, 0, -5} : Point3{0, 0, 0};
    ElementTable(node).BoundsMax = c.stored ? Point3{-1, 0, -1} : Point3{40, 0, 20};
    if (c.stored) {
      PointTable(node, kMapSettingsSlot) = {0, 1, 1};
      PointTable(node, kMapMinSlot) = {0, 0, 0};
      PointTable(node, kMapMaxSlot) = {40, 0, 20};
    }
    RedrawTopView();
    const std::vector<uint32_t> before = PixelsOf(Top());
    CurrentNode = float(node);
    ActiveView = 1;
    drv::Click(Form1.Command70);
    EXPECT_EQ(EditMode, 20);
    EXPECT_EQ(CurrentRow, node);
    // The range is relative to the node at (10, 20): X runs from 10 + 0 to 10 + 40, and Z from 20
    // + 0 to 20 + 20.
    EXPECT_EQ(PasteCorner1XTop, Cx + 10);
    EXPECT_EQ(PasteCorner1YTop, Cy + 20);
    EXPECT_EQ(PasteCorner2XTop, Cx + 50);
    EXPECT_EQ(PasteCorner2YTop, Cy + 40);
    EXPECT_EQ(PasteRectPixelsTop.X2, Cx + 50);
    platform::PictureBox& top = Top();  // the same figure drawn again erases it
    // No draw mode is set here, so this erases only if the command has left the XOR pen on.
    top.Box(Cx + 10, Cy + 20, Cx + 50, Cy + 40, kRed, false);
    top.Box(Cx + 10 - 3.5f, Cy + 20 - 3.5f, Cx + 10 + 3.5f, Cy + 20 + 3.5f, kRed, true);
    top.Box(Cx + 50 - 2.4f, Cy + 40 - 2.4f, Cx + 50 + 2.4f, Cy + 40 + 2.4f, kRed, true);
    EXPECT_EQ(PixelsOf(Top()), before);
  }
}

TEST_F(MapRectTest, DragsMoveOrResizeAndTheRightPressStoresWithoutResidue) {
  struct Case {
    const char* what;
    float pressX, pressY, toX, toY;
    Point3 min, max;
  } const cases[] = {
      {"no drag", 0, 0, 0, 0, {0, 0, 0}, {40, 0, 20}},
      {"corner 1 moves the whole", 10, 20, 15, 30, {5, 0, 10}, {45, 0, 30}},
      {"corner 2 resizes", 51, 39, 60, 45, {0, 0, 0}, {50, 0, 25}},
      {"a press beside the corners drags nothing", 30, 30, 70, 70, {0, 0, 0}, {40, 0, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A pressX of 0 marks the case without a drag.
    if (c.pressX != 0) DragTo(Cx + c.pressX, Cy + c.pressY, Cx + c.toX, Cy + c.toY);
    drv::ClearBoxes();
    // The right press only commits. Its own position does not enter the stored range.
    Click(2, Cx, Cy);
    ExpectPoint(PointTable(node, kMapMinSlot), c.min);
    ExpectPoint(PointTable(node, kMapMaxSlot), c.max);
    EXPECT_EQ(PointTable(node, kMapSettingsSlot).Y, 1);
    EXPECT_EQ(PointTable(node, kMapSettingsSlot).Z, 1);
    // (Form15's load, when the press loads it, tells the node number first.)
    ASSERT_FALSE(drv::Messages().empty());
    EXPECT_EQ(drv::Messages().back(), "上面（画面１）でﾏｯﾌﾟ位置指定しました");
    EXPECT_EQ(PixelsOf(Top()), before);
    EXPECT_EQ(EditMode, 0);
    // The press has ended mode 20 and erased the rectangle, so the next case needs a new node,
    // rectangle and background.
    SetUp();
  }
}

TEST_F(MapRectTest, TheStoreFillsTheMapWindowAndTheScales) {
  Click(2, Cx, Cy);
  EXPECT_EQ(Form15.Text1.Text(), "1");
  EXPECT_EQ(Form15.Text9.Text(), "40");
  EXPECT_EQ(Form15.Text11.Text(), "20");
  EXPECT_FLOAT_EQ(MapScaleH, 100.0f / 40);
  EXPECT_FLOAT_EQ(MapScaleV, 50.0f / 20);
  // The centre is relative to the node: (0 + 40) / 2 and (0 + 20) / 2, without the node's own
  // position.
  EXPECT_FLOAT_EQ(PasteCentreX, 20);
  EXPECT_FLOAT_EQ(PasteCentreZ, 10);
  // A rectangle of no width keeps its corners but scales by 1.
  SetUp();
  SetCorners(Cx + 10, Cy + 20, Cx + 10, Cy + 40);
  // Removes the rectangle drawn by SetUp, which no longer matches the corners just set.
  Top().Cls();
  Click(2, Cx, Cy);
  // A width of 1 replaces the 0, so the scale is 100 / 1 and not a division by zero.
  EXPECT_EQ(PasteWidth, 1);
  EXPECT_EQ(MapScaleH, MapBoxWidth);
}

// A master line and an instance without points, linked by clone number 1. The size of the
// instance's box therefore has to come from the master's bounds.
class CloneTest : public TopViewTest {
 protected:
  void SetUp() override {
    TopViewTest::SetUp();
    master = AddLine({{0, 0, 0}, {10, 0, 6}});
    ElementTable(master).CloneMark = kCloneMaster;
    ElementTable(master).CloneNumber = 1;
    ElementTable(master).BoundsMin = {0, 0, 0};
    ElementTable(master).BoundsMax = {10, 0, 6};
    clone = AddLine({});
    ElementTable(clone).CloneMark = kCloneInstance;
    ElementTable(clone).CloneNumber = 1;
    ElementTable(clone).Position = {20, 5, 30};
    // Called once both rows carry their marks and number.
    RebuildCloneLinkIndex();
    SelectedRow = clone;
    EditMode = 50;
  }
  int32_t master = 0, clone = 0;
};

TEST_F(CloneTest, LeftPressesLeaveOneMarkerAtTheLastPress) {
  const std::vector<uint32_t> before = PixelsOf(Top());
  // The entering command's box at the clone's place, kept in RubberBoxTop.
  RubberBoxTop = {Cx + 20, Cy + 30, Cx + 30, Cy + 36};
  Top().DrawMode = platform::DrawXorPen;
  Top().Box(RubberBoxTop.X1, RubberBoxTop.Y1, RubberBoxTop.X2, RubberBoxTop.Y2, platform::RGB(0, 255, 255), false);
  // The zoom changes after the box is drawn, so the first press must erase it from its kept
  // pixels. A box computed anew at zoom 2 would leave the old one standing.
  ViewZoom = 2;
  Click(1, Cx + 5, Cy + 5);
  Click(1, Cx - 40, Cy + 9);
  Click(1, Cx + 60, Cy - 20);
  // The press gives the first corner. The master's 10 by 6 becomes 20 by 12 at zoom 2, so the
  // others are 60 + 20 = 80 and -20 + 12 = -8.
  EXPECT_EQ(RubberBoxTop.X1, Cx + 60);
  EXPECT_EQ(RubberBoxTop.X2, Cx + 80);  // twice the master's extent at zoom 2
  EXPECT_EQ(RubberBoxTop.Y2, Cy - 8);
  // Erases the last box. A box left over from an earlier press would still show in the comparison.
  Top().Box(RubberBoxTop.X1, RubberBoxTop.Y1, RubberBoxTop.X2, RubberBoxTop.Y2, platform::RGB(0, 255, 255), false);
  EXPECT_EQ(PixelsOf(Top()), before);
}

// "ｸﾛｰﾝ再配" measures the master and boxes it where the clone stands; the
// presses that follow leave no box behind in the top view.
TEST_F(CloneTest, TheButtonBoxesTheMasterAtTheClonesPlace) {
  RedrawOrthoViews();
  const std::vector<uint32_t> before = PixelsOf(Top());
  EditMode = 0;
  ElementTable(master).BoundsMax = {};  // stale: the command measures again
  RebuildNodeTree();                     // the master's subtree is itself
  CurrentNode = float(clone);
  drv::Click(Form1.Command76);
  EXPECT_EQ(EditMode, 50);
  EXPECT_EQ(SelectedRow, clone);
  EXPECT_EQ(Form1.Text13.Text(), "現在選択されているノード（子含む）を移動させる");
  ExpectPoint(ElementTable(master).BoundsMax, {10, 0, 6});
  // The clone's place plus the measured bounds: 20 + 10 = 30 across and 30 + 6 = 36 down.
  EXPECT_EQ(RubberBoxTop.X1, Cx + 20);
  EXPECT_EQ(RubberBoxTop.Y1, Cy + 30);
  EXPECT_EQ(RubberBoxTop.X2, Cx + 30);
  EXPECT_EQ(RubberBoxTop.Y2, Cy + 36);
  // Proves that a box was drawn at all. Without this the final comparison could not tell a clean
  // erase from a command that drew nothing.
  EXPECT_NE(PixelsOf(Top()), before);
  Click(1, Cx - 40, Cy + 9);
  Click(1, Cx + 60, Cy - 20);
  Top().Box(RubberBoxTop.X1, RubberBoxTop.Y1, RubberBoxTop.X2, RubberBoxTop.Y2, platform::RGB(0, 255, 255), false);
  EXPECT_EQ(PixelsOf(Top()), before);
}

TEST_F(CloneTest, TheButtonRefusesARowThatIsNoClone) {
  EditMode = 0;
  // A plain line has no clone mark, so the command stops before it enters mode 50.
  CurrentNode = float(AddLine({{1, 1, 1}}));
  drv::Click(Form1.Command76);
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{"クローンではないので中止"});
  EXPECT_EQ(EditMode, 0);
}

TEST_F(CloneTest, TheRightPressMovesTheCloneToThePressInXAndZ) {
  Click(2, Cx + 12, Cy - 7);
  // The top view shows no height, so Y keeps its 5 while X and Z take the press. The master stays
  // where it was.
  ExpectPoint(ElementTable(clone).Position, {12, 5, -7});
  ExpectPoint(ElementTable(master).Position, {});
  EXPECT_EQ(EditMode, 0);
}

}  // namespace
}  // namespace selkirn::testtopview
