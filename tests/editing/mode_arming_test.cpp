// Arming one mode over another as the user does it, with the main window's
// buttons: whatever the mode left had drawn over the model (its boxes, its
// markers, a template) is gone, and the new mode's own marks show over
// views drawn afresh, in every view.
#include <functional>
#include <string>
#include <vector>

#include "editing_fixture.h"
#include "picture_pixels.h"
#include "user_clicks.h"
#include "camera/view_cone_edit.h"
#include "interaction/top_view_blocks.h"
#include "views/redraw.h"

namespace selkirn::testediting {
namespace {

using Pictures = std::vector<std::vector<uint32_t>>;

Pictures FourViews() {
  return {Form1.Picture1.Pixels(), Form1.Picture2.Pixels(), Form1.Picture3.Pixels(), Form1.Picture4.Pixels()};
}

// The views ("top", "front", "side", "perspective") and their unlike
// pixels where two pictures of them differ, empty when none does.
std::string Unlike(const Pictures& a, const Pictures& b) {
  const char* names[] = {"top", "front", "side", "perspective"};
  std::string out;
  for (size_t i = 0; i < 4; ++i)
    if (const int n = testing_support::CountUnlikePixels(a[i], b[i]); n != 0)
      out += (out.empty() ? "" : ", ") + std::string(names[i]) + " " + std::to_string(n);
  return out;
}

// A line (the master of clone 1), its clone drawn 20, 5, 30 away, and a
// grid solid; each command is given with the selection a pick or a tree
// click before it would leave.
class ModeArmingTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    master = AddLine({{0, 0, 0}, {10, 8, 6}, {4, 12, -5}});
    ElementTable(master).CloneMark = kCloneMaster;
    ElementTable(master).CloneNumber = 1;
    clone = AddLine({});
    ElementTable(clone).CloneMark = kCloneInstance;
    ElementTable(clone).CloneNumber = 1;
    ElementTable(clone).Position = {20, 5, 30};
    RebuildCloneLinkIndex();
    solid = AddGridSolid();
    ElementTable(solid).Position = {-30, 0, -20};
    RebuildNodeTree();
  }

  struct Command {
    const char* name;
    std::function<void()> press;
  };
  std::vector<Command> MarkingCommands() const {
    const int32_t m = master, c = clone, s = solid;
    auto onNode = [](int32_t node, platform::CommandButton& b) {
      return [node, &b] {
        CurrentNode = float(node);
        drv::Click(b);
      };
    };
    return {
        {"ｸﾛｰﾝ再配", onNode(c, Form1.Command76)},
        {"N移動", onNode(m, Form1.Command103)},
        {"N回転", onNode(m, Form1.Command100)},
        {"N移動 of the clone", onNode(c, Form1.Command103)},
        {"移動", [m] {
           SelectedRow = m;
           drv::Click(Form1.Command52);
         }},
        {"変形移動", [s] {
           CurrentNode = float(s);
           drv::Click(Form1.mnuEditItem(1));
         }},
        {"横線修正", [m] {
           CurrentRow = SelectedRow = m;
           SelectedPoint = 2;
           drv::Click(Form1.Command39);
         }},
        {"縦線修正", [s] {
           CurrentRow = float(s);
           SelectedRow = s + 2;
           SelectedPoint = 2;
           drv::Click(Form1.Command25);
         }},
        {"球体 placed and not made", [] {
           drv::Click(Form1.Command47);
           platform::PictureBox& top = Form1.Picture1;
           testing_support::Press(top, platform::LeftButton, top.ScaleWidth() / 2, top.ScaleHeight() / 2);
         }},
    };
  }
  int32_t master = 0, clone = 0, solid = 0;
};

// Every pair: the second command armed over the first shows the views as
// the second armed alone over views drawn afresh does; the commands that
// draw nothing of their own (横線調査, 中止, 回転止) leave views drawn afresh.
TEST_F(ModeArmingTest, AModeArmedOverAnotherShowsItsOwnMarksAlone) {
  std::vector<Command> second = MarkingCommands();
  second.push_back({"横線調査", [] { drv::Click(Form1.Command38); }});
  second.push_back({"中止", [] { drv::Click(Form1.Command49); }});
  second.push_back({"回転止", [] { drv::Click(Form1.Command9); }});
  RedrawFourViews();
  const Pictures fresh = FourViews();
  for (const Command& b : second) {
    b.press();
    const Pictures alone = FourViews();
    drv::Click(Form1.Command49);  // 中止
    ASSERT_EQ(Unlike(FourViews(), fresh), "") << "中止 after " << b.name;
    for (const Command& a : MarkingCommands()) {
      SCOPED_TRACE(std::string(b.name) + " over " + a.name);
      a.press();
      EXPECT_NE(Unlike(FourViews(), fresh), "");  // the first one's marks show
      b.press();
      EXPECT_EQ(Unlike(FourViews(), alone), "");
      drv::Click(Form1.Command49);
    }
  }
  EXPECT_TRUE(drv::Messages().empty());
}


// The camera mode, armed by カメラ and left by another command of the main
// window, ends as カメラ's own second press ends it: the symbol gone from
// the views and the camera, turned meanwhile, shown in the perspective view.
TEST_F(ModeArmingTest, ACommandArmedOverTheCameraEndsItAsItsOwnEndDoes) {
  std::vector<Command> second = MarkingCommands();
  second.push_back({"連続線", [] { drv::Click(Form1.Command36); }});
  second.push_back({"中止", [] { drv::Click(Form1.Command49); }});
  second.push_back({"回転止", [] { drv::Click(Form1.Command9); }});
  const auto armTurnedCamera = [] {
    drv::Click(Form1.Command61);  // カメラ
    ASSERT_EQ(EditMode, ModeEditCamera);
    // The base centre turned a quarter about the eye in the side view.
    ViewEditState& side = SideEdit();
    const ScreenPoint eye = ConeScreenSide(1), base = ConeScreenSide(3);
    CameraPickHandle(side, base.X, base.Y);
    CameraDrag(side, eye.X + (base.Y - eye.Y), eye.Y - (base.X - eye.X));
  };
  const auto startAfresh = [] {
    drv::Click(Form1.Command49);  // 中止
    ResetCamera();
    ViewAngleX = -CameraAngle1;
    RedrawFourViews();
  };
  for (const Command& b : second) {
    SCOPED_TRACE(b.name);
    startAfresh();
    armTurnedCamera();
    drv::Click(Form1.Command61);  // カメラ again: its own end
    ASSERT_EQ(EditMode, ModeIdle);
    b.press();
    const Pictures expected = FourViews();
    const int16_t mode = EditMode;

    startAfresh();
    armTurnedCamera();
    b.press();
    EXPECT_EQ(Unlike(FourViews(), expected), "");
    EXPECT_EQ(EditMode, mode);
    EXPECT_EQ(ConeShown, 0);
    EXPECT_NEAR(ViewAngleX, -50, 1e-3);
  }
  EXPECT_TRUE(drv::Messages().empty());
}

}  // namespace
}  // namespace selkirn::testediting
