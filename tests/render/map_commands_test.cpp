// The map commands of the main window, clicked as a user clicks them.
#include <vector>

#include "model/state.h"
#include "platform/testing.h"
#include "render/map_paste_rect.h"
#include "render/form15.h"
#include "render/map_picture.h"
#include "render/map_values.h"
#include "render_fixture.h"
#include "views/form1.h"
#include "views/view_state.h"

namespace selkirn::testrender {
namespace {

using testing_support::AppendTestRow;
namespace pt = platform::testing;

class MapCommands : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    ViewZoom = 1;
    ViewPanX = ViewPanY = ViewPanZ = 0;
    node = AppendTestRow("node", 2, TypeGroup, KindPointSet, 0);
    ElementTable(node).BoundsMin = {-40, -10, -30};
    ElementTable(node).BoundsMax = {50, 20, 25};
    CurrentNode = float(node);
  }
  int32_t node = 0;
};

TEST_F(MapCommands, MapPicNmStepsThePasteViewRound) {
  ActiveView = 1;
  std::vector<std::string> shown;
  for (int i = 0; i < 3; ++i) {
    pt::Click(Form1.Command34);
    shown.push_back(Form1.Text8.Text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"2", "3", "1"}));
}

// The rectangle goes round the node's bounds in the paste view; a second
// press starts on views drawn afresh, so the rectangle shows once.
TEST_F(MapCommands, ThePasteRectangleIsDrawnOnceHoweverOftenItIsArmed) {
  const struct {
    int16_t view;
    platform::PictureBox* picture;
    float* corner1x;
  } views[] = {{1, &Form1.Picture1, &PasteCorner1XTop},
               {2, &Form1.Picture2, &PasteCorner1XFront},
               {3, &Form1.Picture3, &PasteCorner1XSide}};
  for (const auto& v : views) {
    SCOPED_TRACE(v.view);
    ActiveView = v.view;
    const std::vector<uint32_t> before = v.picture->Pixels();
    pt::Click(Form1.Command70);
    EXPECT_EQ(EditMode, 20);
    EXPECT_EQ(Form1.Text13.Text(), "現在選択されている物体に対するマップ範囲を指定する");
    EXPECT_NE(v.picture->Pixels(), before);
    const float cx = v.picture->ScaleWidth() / 2;
    EXPECT_EQ(*v.corner1x, v.view == 3 ? cx + 30 : cx - 40);
    const std::vector<uint32_t> drawn = v.picture->Pixels();
    pt::Click(Form1.Command70);
    EXPECT_EQ(v.picture->Pixels(), drawn);
    pt::Click(Form1.Command49);  // 中止: the views drawn afresh
    EXPECT_EQ(v.picture->Pixels(), before);
  }
}

TEST_F(MapCommands, AStoredRangeIsShownInsteadOfTheBounds) {
  PointTable(node, kMapSettingsSlot) = {0, 1, 2};
  PointTable(node, kMapMinSlot) = {-5, -6, -7};
  PointTable(node, kMapMaxSlot) = {5, 6, 7};
  ActiveView = 1;  // shown in the top view though stored in the front one
  pt::Click(Form1.Command70);
  EXPECT_EQ(PasteCorner2XTop, Form1.Picture1.ScaleWidth() / 2 + 5);
  EXPECT_EQ(PasteCorner2YTop, Form1.Picture1.ScaleHeight() / 2 + 7);
  PointTable(node, kMapSettingsSlot).Z = 0;  // no view: the bounds again
  pt::Click(Form1.Command70);
  EXPECT_EQ(PasteCorner2XTop, Form1.Picture1.ScaleWidth() / 2 + 50);
}

TEST_F(MapCommands, TheSourcePictureButtonOpensTheMapWindow) {
  pt::Click(Form1.Command71);
  EXPECT_TRUE(Form7.Visible());
  EXPECT_EQ(Form1.Text13.Text(), "現在選択されている物体にマッピングする元図を選択する");
}

TEST_F(MapCommands, SourceBoxCornersArePickedWithinTwoPixels) {
  MapBoxX1 = 10, MapBoxY1 = 20, MapBoxX2 = 100, MapBoxY2 = 80;
  const struct {
    float x, y;
    int16_t which;
  } cases[] = {{12, 18, 1}, {12.5f, 20, 0}, {98, 82, 2}, {100, 77.5f, 0}, {55, 50, 0}};
  for (const auto& c : cases) {
    int16_t which = -1;
    PickMapBoxCorner(c.x, c.y, which);
    EXPECT_EQ(which, c.which) << c.x << "," << c.y;
  }
  MapBoxX2 = 12, MapBoxY2 = 21;  // both corners in reach: corner 1 wins
  int16_t which = -1;
  PickMapBoxCorner(11, 20, which);
  EXPECT_EQ(which, 1);
}

// In the map window the source box is dragged by a corner and stored in
// the node with the right button.
TEST_F(MapCommands, TheSourceBoxIsDraggedAndStoredInTheNode) {
  Form7.Show();
  pt::Click(Form7.Command2);  // 範囲指定: a node without a stored box shows (20, 20, 80, 60)
  EXPECT_EQ(EditMode, 21);
  EXPECT_EQ(Form7.Text3.Text(), "80");
  const std::vector<uint32_t> before = Form7.Picture1.Pixels();
  pt::MouseDown(Form7.Picture1, 1, 0, 22, 22);  // 2 pixels off corner 1 both ways
  EXPECT_EQ(PickedHandle, 1);
  pt::MouseMove(Form7.Picture1, 1, 0, 42, 42);
  EXPECT_EQ(Form7.Text1.Text(), "20") << "the move leaves the corner box alone";
  pt::MouseUp(Form7.Picture1, 1, 0, 42, 42);
  EXPECT_EQ(MapBoxX1, 42);
  EXPECT_EQ(MapBoxX2, 102) << "the far corner moved with corner 1 from where it was drawn";
  EXPECT_EQ(MapBoxY2, 82);
  EXPECT_NE(Form7.Picture1.Pixels(), before) << "the box as last drawn stays shown";
  pt::MouseDown(Form7.Picture1, 2, 0, 0, 0);
  EXPECT_EQ(PointTable(node, 2).Y, 1);
  EXPECT_EQ(PointTable(node, 9).X, 1);
  EXPECT_EQ(PointTable(node, 11).X, 102);
  EXPECT_EQ(MapBoxCentreX, 42 + 60 / 2.0f);
  EXPECT_EQ(Form7.Text3.Text(), "102");
}

TEST_F(MapCommands, TheMapWindowButtonsStoreTheBoxOnlyInANode) {
  Form7.Show();
  // A box typed and taken again (再指定) is stored and drawn; taken again it
  // replaces itself without a trace, and no stray box appears first.
  const std::vector<uint32_t> clean = Form7.Picture1.Pixels();
  pt::Type(Form7.Text1, "5"), pt::Type(Form7.Text2, "6"), pt::Type(Form7.Text3, "50"), pt::Type(Form7.Text4, "40");
  pt::Click(Form7.Command7);
  EXPECT_EQ(PointTable(node, 10).X, 5);
  EXPECT_EQ(PointTable(node, 11).Y, 40);
  const std::vector<uint32_t> once = Form7.Picture1.Pixels();
  EXPECT_NE(once, clean);
  EXPECT_EQ(Form7.Picture1.Point(0, 0), platform::kWhite);
  pt::Click(Form7.Command7);
  EXPECT_EQ(Form7.Picture1.Pixels(), once);
  // 全範囲指定 stores the whole-picture box; 範囲確定 with the root selected stores nothing.
  MapBoxDefault = {2, 2, 98, 48};
  pt::Click(Form7.Command6);
  EXPECT_EQ(PointTable(node, 11).X, 98);
  CurrentNode = 0;
  PointTable(0, 10) = {};
  pt::Click(Form7.Command4);
  pt::MouseDown(Form7.Picture1, 2, 0, 0, 0);
  EXPECT_EQ(PointTable(0, 10).X, 0);
  // END clears the drawing and hides the window.
  pt::Click(Form7.Command8);
  pt::Click(Form7.Command3);
  EXPECT_EQ(pt::Messages().back(), "okk");
  EXPECT_EQ(EditMode, 0);
  EXPECT_FALSE(Form7.Visible());
  EXPECT_EQ(Form7.Picture1.Pixels(), clean);
}

// 全範囲指定 shows the box it stores in place of the one drawn before, and
// a click in the picture afterwards keeps it as the box 範囲確定 stores.
TEST_F(MapCommands, TheWholePictureBoxReplacesTheBoxShown) {
  Form7.Show();
  MapBoxDefault = {2, 2, 98, 48};
  pt::Click(Form7.Command2);  // 範囲指定: (20, 20, 80, 60) drawn
  pt::Click(Form7.Command6);  // 全範囲指定
  const std::vector<uint32_t> shown = Form7.Picture1.Pixels();
  pt::MouseDown(Form7.Picture1, 1, 0, 50, 30);  // on no corner
  pt::MouseUp(Form7.Picture1, 1, 0, 50, 30);
  pt::Click(Form7.Command4);  // 範囲確定
  EXPECT_EQ(PointTable(node, 10).X, 2);
  EXPECT_EQ(PointTable(node, 11).X, 98);
  EXPECT_EQ(PointTable(node, 11).Y, 48);
  EXPECT_EQ(Form7.Picture1.Pixels(), shown) << "the click draws nothing";
  // The same box typed and taken with 再指定 on a cleared picture.
  pt::Click(Form7.Command3);  // END
  Form7.Show();
  pt::Type(Form7.Text1, "2"), pt::Type(Form7.Text2, "2"), pt::Type(Form7.Text3, "98"), pt::Type(Form7.Text4, "48");
  pt::Click(Form7.Command7);
  EXPECT_EQ(Form7.Picture1.Pixels(), shown);
}

TEST_F(MapCommands, MapSettingsShowTheSelectedNodeAndStoreIntoIt) {
  PointTable(node, 2).Y = 1, PointTable(node, 9) = {1, 0, 2};
  PointTable(node, 10) = {4, 5, 0}, PointTable(node, 11) = {60, 70, 0};
  PointTable(node, 12) = {-1, -2, -3}, PointTable(node, 13) = {7, 8, 9};
  ElementTable(node).MapFileName = "wall.bmp";
  Form15.ShowForCurrentNode();
  EXPECT_EQ(Form15.Text1.Text(), "2");
  EXPECT_EQ(Form15.Text4.Text(), "60");
  EXPECT_EQ(Form15.Text8.Text(), "-3");
  EXPECT_EQ(Form15.Text14.Text().substr(0, 8), "wall.bmp");
  // Another node shows its own values, and ＯＫ stores the chosen method.
  const int32_t other = AppendTestRow("other", 2, TypeGroup, KindPointSet, 0);
  CurrentNode = float(other);
  pt::Click(Form15.Command2);
  Form15.ShowForCurrentNode();
  EXPECT_EQ(Form15.Text4.Text(), "0");
  pt::Type(Form15.Text9, "12.5abc");
  pt::Click(Form15.Option6);
  pt::ClearBoxes();
  pt::Click(Form15.Command1);
  EXPECT_EQ(PointTable(other, 13).X, 12.5f);
  EXPECT_EQ(PointTable(other, 2).Y, 6);
  EXPECT_EQ(PointTable(node, 13).X, 7) << "the first node keeps its range";
  EXPECT_EQ(pt::Messages(), (std::vector<std::string>{"Num", std::to_string(other), "opt", "6"}));
  EXPECT_FALSE(Form15.Visible());
}

TEST_F(MapCommands, PasteCornersArePickedWithinTheirViewsTolerance) {
  PasteCorner1XTop = PasteCorner1XFront = PasteCorner1XSide = 100;
  PasteCorner1YTop = PasteCorner1YFront = PasteCorner1YSide = 100;
  PasteCorner2XTop = PasteCorner2XFront = PasteCorner2XSide = 200;
  PasteCorner2YTop = PasteCorner2YFront = PasteCorner2YSide = 150;
  const struct {
    float x, y;
    int16_t top, front, side;
  } cases[] = {{102, 102, 1, 1, 1}, {103, 103, 0, 0, 1}, {104, 100, 0, 0, 0}, {200, 150, 2, 2, 2}, {197, 147, 0, 0, 2}};
  for (const auto& c : cases) {
    int16_t top = -1, front = -1, side = -1;
    PickPasteRectCornerTop(c.x, c.y, top);
    PickPasteRectCornerFront(c.x, c.y, front);
    PickPasteRectCornerSide(c.x, c.y, side);
    EXPECT_EQ(top, c.top) << c.x << "," << c.y;
    EXPECT_EQ(front, c.front) << c.x << "," << c.y;
    EXPECT_EQ(side, c.side) << c.x << "," << c.y;
  }
  // Corners closer than the tolerance: corner 1 wins.
  PasteCorner2XTop = 103, PasteCorner2YTop = 103;
  int16_t which = 0;
  PickPasteRectCornerTop(102, 102, which);
  EXPECT_EQ(which, 1);
}

}  // namespace
}  // namespace selkirn::testrender
