// The map commands of the main window, clicked as a user clicks them.
#include <vector>

#include "model/state.h"
#include "platform/testing.h"
#include "render/map_paste_rect.h"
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

// The rectangle goes round the node's bounds in the paste view, and a
// second press takes it off again without a pixel left over.
TEST_F(MapCommands, ThePasteRectangleIsDrawnAndErasedWithoutResidue) {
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
    pt::Click(Form1.Command70);
    EXPECT_EQ(v.picture->Pixels(), before);
  }
}

TEST_F(MapCommands, AStoredRangeIsShownInsteadOfTheBounds) {
  PointTable(node, kPasteSettingsSlot) = {0, 1, 2};
  PointTable(node, kMapMinSlot) = {-5, -6, -7};
  PointTable(node, kMapMaxSlot) = {5, 6, 7};
  ActiveView = 1;  // shown in the top view though stored in the front one
  pt::Click(Form1.Command70);
  EXPECT_EQ(PasteCorner2XTop, Form1.Picture1.ScaleWidth() / 2 + 5);
  EXPECT_EQ(PasteCorner2YTop, Form1.Picture1.ScaleHeight() / 2 + 7);
  PointTable(node, kPasteSettingsSlot).Z = 0;  // no view: the bounds again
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
  MapBoxX1 = 10, MapBoxY1 = 20, MapBoxX2 = 100, MapBoxY2 = 80;
  EditMode = 21;
  const std::vector<uint32_t> before = Form7.Picture1.Pixels();
  pt::MouseDown(Form7.Picture1, 1, 0, 11, 21);
  EXPECT_EQ(PickedHandle, 1);
  pt::MouseMove(Form7.Picture1, 1, 0, 31, 41);
  pt::MouseUp(Form7.Picture1, 1, 0, 31, 41);
  EXPECT_EQ(MapBoxX1, 31);
  EXPECT_EQ(MapBoxX2, 121) << "the far corner moved with corner 1";
  EXPECT_EQ(MapBoxY2, 101);
  EXPECT_NE(Form7.Picture1.Pixels(), before) << "the box as last drawn stays shown";
  pt::MouseDown(Form7.Picture1, 2, 0, 0, 0);
  EXPECT_EQ(PointTable(node, 2).Y, 1);
  EXPECT_EQ(PointTable(node, 9).X, 1);
  EXPECT_EQ(PointTable(node, 11).X, 121);
  EXPECT_EQ(MapBoxCentreX, 31 + 90 / 2.0f);
  EXPECT_EQ(Form7.Text3.Text(), "121");
}

}  // namespace
}  // namespace selkirn::testrender
