// Where the windows a user opens stand: each opens on the work area, off the
// main window's title and menu bars and its column of buttons, and off the
// windows already open while the screen has room for it; the tree window
// opens so too; the view popup keeps its own place, and a window the user
// moved comes back where it was left. A command that shows an open window
// brings it to the front, and Esc closes a palette.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bezier_edit/form14.h"
#include "camera/fly_path.h"
#include "editing/form12.h"
#include "editing/form13.h"
#include "editing/node_numeric_dialogs.h"
#include "help/form19.h"
#include "help/form9.h"
#include "help/help_windows.h"
#include "interaction/palettes.h"
#include "frame_boxes.h"
#include "model_start.h"
#include "platform/form.h"
#include "platform/frontend.h"
#include "platform/testing.h"
#include "render/form39.h"
#include "render/form4.h"
#include "render/map_picture.h"
#include "tree/form43.h"
#include "tree/record_editor.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"
#include "views/form2.h"

namespace selkirn {
namespace {

namespace drv = platform::testing;

// A window and the user's command that shows it.
struct WindowCommand {
  const char* what;
  platform::Form& form;
  void (*command)();
};

using testing_support::Box;
using testing_support::Overlap;
using testing_support::FrameBoxOf;

// The parts of the main window a user reaches for, all round its four
// views: the title and menu bars and the view bars across its top, the
// column of buttons on its left, the status and number boxes below.
std::vector<Box> MainWindowControls() {
  const Box frame = FrameBoxOf(Form1);
  const float clientLeft = testing_support::ClientLeftOf(Form1);
  const float clientTop = testing_support::ClientTopOf(Form1);
  Box views{frame.right, frame.bottom, frame.left, frame.top};
  for (const platform::PictureBox* p : {&Form1.Picture1, &Form1.Picture2, &Form1.Picture3, &Form1.Picture4}) {
    views.left = std::min(views.left, clientLeft + p->Left());
    views.top = std::min(views.top, clientTop + p->Top());
    views.right = std::max(views.right, clientLeft + p->Left() + p->Width());
    views.bottom = std::max(views.bottom, clientTop + p->Top() + p->Height());
  }
  return {{frame.left, frame.top, frame.right, views.top},
          {frame.left, frame.top, views.left, frame.bottom},
          {views.right, frame.top, frame.right, frame.bottom},
          {frame.left, views.bottom, frame.right, frame.bottom}};
}

// Whether a frame of this size would fit somewhere on the work area off the
// main window's controls and every given frame, searched on a fine grid.
bool RoomFor(float width, float height, const std::vector<Box>& taken) {
  const platform::ScreenArea area = platform::WorkArea();
  const float step = 4 * platform::kTwipsPerPixel;
  for (float y = area.Top; y + height <= area.Top + area.Height; y += step)
    for (float x = area.Left; x + width <= area.Left + area.Width; x += step) {
      const Box b{x, y, x + width, y + height};
      if (std::none_of(taken.begin(), taken.end(), [&](const Box& t) { return Overlap(b, t); })) return true;
    }
  return false;
}

class WindowOpeningsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartProgramForTest("window-openings");
    testing_support::BuildMixedModel();
    drv::Click(Form1.Command37);  // the tree window, where the node commands are
    drv::ClickNode(TreeViewForm.TreeView1, 2);
  }
  void TearDown() override { platform::SetScreenSize(1920, 1080); }

  // Opens the windows one after another and checks each as it opens. With
  // `roomBeside`, the screen has room for each off the main window's controls.
  void OpenEach(bool roomBeside) {
    const WindowCommand openings[] = {
        {"数値入力", Form12, [] { drv::Click(Form1.Command57); }},
        {"要素作成修正", Form36, [] { drv::Click(Form1.Command101); }},
        {"物体修正", Form37, [] { drv::Click(Form1.Command1); }},
        {"表示（加工）", Form38, [] { drv::Click(Form1.Command26); }},
        {"物体数値変更", Form13, [] { drv::Click(Form37.Command5); }},
        {"球及び円柱", Form14, [] { drv::Click(Form36.Command8); }},
        {"マップ図", Form7, [] { drv::Click(Form1.mnuToolItem(5)); }},
        {"Form11", Form11, [] { drv::Click(Form7.Command5); }},
        {"Form43", Form43, [] { drv::Click(TreeViewForm.Command32); }},
        {"ﾚﾝﾀﾞﾘﾝｸﾞ指定", Form39, [] { drv::Click(TreeViewForm.Command29); }},
        {"ノード内容表示", Form9, [] { drv::Click(TreeViewForm.Command15); }},
        {"the record editor", Form41, [] { drv::Click(TreeViewForm.Command11); }},
        {"項目説明", Form32, [] { drv::Click(Form1.mnuHelpItem(1)); }},
        {"Version", Form16, [] { drv::Click(Form1.mnuHelpItem(2)); }},
        {"設定", Form19, [] { drv::Click(Form1.mnuSettei); }},
        {"フライスルー設定", Form33, [] { drv::Click(Form1.mnuToolItem(6)); }},
        {"レンダリング", Form4, [] { drv::Click(Form1.mnuToolItem(8)); }},
        {"指定ノード移動", Form28, [] { drv::Click(Form1.mnuEditItem(8)); }},
    };
    const platform::ScreenArea area = platform::WorkArea();
    const std::vector<Box> mainControls = MainWindowControls();
    std::vector<Box> open = {FrameBoxOf(TreeViewForm)};
    for (const WindowCommand& o : openings) {
      SCOPED_TRACE(o.what);
      o.command();
      ASSERT_TRUE(o.form.Visible());
      const Box b = FrameBoxOf(o.form);
      EXPECT_GE(b.left, area.Left);
      EXPECT_GE(b.top, area.Top);
      EXPECT_LE(b.right, area.Left + area.Width);
      EXPECT_LE(b.bottom, area.Top + area.Height);
      const float width = b.right - b.left, height = b.bottom - b.top;
      const bool overControls = std::any_of(mainControls.begin(), mainControls.end(), [&](const Box& c) { return Overlap(b, c); });
      if (overControls) {
        EXPECT_FALSE(roomBeside || RoomFor(width, height, mainControls)) << "it covers the main window's controls";
      }
      std::vector<Box> taken = mainControls;
      bool overOthers = false;
      for (const Box& t : open) {
        taken.push_back(t);
        overOthers = overOthers || Overlap(b, t);
      }
      if (overOthers) {
        EXPECT_FALSE(RoomFor(width, height, taken)) << "it covers another window with room to spare";
      }
      open.push_back(b);
    }
  }
};

TEST_F(WindowOpeningsTest, EachWindowOpensOffTheMainWindowsControlsAndTheOpenWindows) {
  OpenEach(true);
}

// The tree window, opened first with 'Node', stands beside the main window
// where the screen holds it, off its menus and its column of buttons; closed
// and opened again it comes back there, and once moved it keeps the place
// the user gave it.
TEST_F(WindowOpeningsTest, TheTreeWindowOpensBesideTheMainWindowsMenusAndButtons) {
  const std::vector<Box> mainControls = MainWindowControls();
  const Box tree = FrameBoxOf(TreeViewForm);
  ASSERT_TRUE(RoomFor(tree.right - tree.left, tree.bottom - tree.top, mainControls));
  for (const Box& c : mainControls) EXPECT_FALSE(Overlap(tree, c)) << "it covers the main window's menus or buttons";
  EXPECT_FALSE(Overlap(tree, FrameBoxOf(Form1))) << "the screen beside the main window is empty";
  const platform::ScreenArea area = platform::WorkArea();
  EXPECT_GE(tree.left, area.Left);
  EXPECT_LE(tree.right, area.Left + area.Width);

  drv::Click(Form1.Command37);  // Node closes it
  ASSERT_FALSE(TreeViewForm.IsLoaded());
  drv::Click(Form1.Command37);
  EXPECT_EQ(TreeViewForm.Left(), tree.left);
  EXPECT_EQ(TreeViewForm.Top(), tree.top);

  drv::MoveForm(TreeViewForm, 60, 345);  // even over the menus, where the user wants it
  drv::Click(Form1.Command37);
  drv::Click(Form1.Command37);
  EXPECT_EQ(TreeViewForm.Left(), 60);
  EXPECT_EQ(TreeViewForm.Top(), 345);
}

TEST_F(WindowOpeningsTest, OnASmallerScreenEachWindowTakesWhatRoomThereIs) {
  // Beside a main window that takes most of the screen there is little room:
  // the windows stand over its views, over each other once those are full,
  // and over its controls only when even the views are too small for them.
  platform::SetScreenSize(1280, 1024);
  OpenEach(false);
}

// Once another window is pressed over it, a window already open comes
// back to the front with the keyboard when its command is given again:
// the record editor by 内容修正 (whose press brings the tree window up),
// a palette by its button on the main window, which stays beneath the rest.
TEST_F(WindowOpeningsTest, ACommandShowingAnOpenWindowBringsItToTheFront) {
  const WindowCommand showings[] = {
      {"the record editor", Form41, [] { drv::Click(TreeViewForm.Command11); }},
      {"要素作成修正", Form36, [] { drv::Click(Form1.Command101); }},
      {"表示（加工）", Form38, [] { drv::Click(Form1.Command26); }},
      {"数値入力", Form12, [] { drv::Click(Form1.Command57); }},
  };
  for (const WindowCommand& s : showings) {
    SCOPED_TRACE(s.what);
    s.command();
    ASSERT_TRUE(s.form.Visible());
    EXPECT_EQ(drv::KeyboardWindow(), &s.form);
    drv::FormMouseDown(TreeViewForm, 1, 0, 0, 0);
    drv::FormMouseUp(TreeViewForm, 1, 0, 0, 0);
    ASSERT_EQ(drv::FrontToBack().front(), &TreeViewForm);
    s.command();
    EXPECT_EQ(drv::FrontToBack().front(), &s.form);
    EXPECT_EQ(drv::KeyboardWindow(), &s.form);
  }
}

// Without a window manager a palette has neither title bar nor close box,
// and its buttons only arm modes: Esc closes it, as the close box would,
// and its button opens it again. A window with a Cancel button keeps Esc for it.
TEST_F(WindowOpeningsTest, EscClosesEachPalette) {
  const WindowCommand palettes[] = {
      {"要素作成修正", Form36, [] { drv::Click(Form1.Command101); }},
      {"物体修正", Form37, [] { drv::Click(Form1.Command1); }},
      {"表示（加工）", Form38, [] { drv::Click(Form1.Command26); }},
  };
  for (const WindowCommand& p : palettes) {
    SCOPED_TRACE(p.what);
    p.command();
    ASSERT_TRUE(p.form.Visible());
    drv::PressEscape(p.form);
    EXPECT_FALSE(p.form.IsLoaded());
    p.command();
    EXPECT_TRUE(p.form.Visible());
  }
  EXPECT_TRUE(drv::Messages().empty());
}

TEST_F(WindowOpeningsTest, PlacedWindowsKeepTheirPlaces) {
  // The view popup stands by the bar of the view that asked for it.
  drv::Click(Form1.Command82);
  EXPECT_FLOAT_EQ(Form2.Top(), Form1.Picture2.Top() + Form1.Top() + 1000);
  EXPECT_FLOAT_EQ(Form2.Left(), Form1.Picture2.Left() + Form1.Left() + 500);

  // A window the user moved comes back there, hidden or closed and opened again.
  drv::Click(Form1.Command57);
  drv::MoveForm(Form12, 200 * platform::kTwipsPerPixel, 300 * platform::kTwipsPerPixel);
  drv::CloseForm(Form12);
  ASSERT_FALSE(Form12.IsLoaded());
  drv::Click(Form1.Command57);
  EXPECT_EQ(Form12.Left(), 200 * platform::kTwipsPerPixel);
  EXPECT_EQ(Form12.Top(), 300 * platform::kTwipsPerPixel);
}

// A window that opened in free room opens there again for the rest of the
// run: closed, and opened again in another order with other windows
// standing in its room, each comes back where it stood, so a user who
// types where a box was finds that box.
TEST_F(WindowOpeningsTest, AWindowOpensAgainWhereItStoodBefore) {
  const WindowCommand openings[] = {
      {"物体修正", Form37, [] { drv::Click(Form1.Command1); }},
      {"数値入力", Form12, [] { drv::Click(Form1.Command57); }},
      {"指定ノード移動", Form28, [] { drv::Click(Form1.mnuEditItem(8)); }},
      {"要素作成修正", Form36, [] { drv::Click(Form1.Command101); }},
      {"球及び円柱", Form14, [] { drv::Click(Form36.Command8); }},
  };
  std::vector<Box> first;
  for (const WindowCommand& o : openings) {
    o.command();
    ASSERT_TRUE(o.form.Visible()) << o.what;
    first.push_back(FrameBoxOf(o.form));
  }
  for (const WindowCommand& o : openings) drv::CloseForm(o.form);
  // The last ones first: each finds the room of an earlier one free.
  for (size_t i : {3u, 4u, 2u, 0u, 1u}) {
    SCOPED_TRACE(openings[i].what);
    openings[i].command();
    ASSERT_TRUE(openings[i].form.Visible());
    const Box now = FrameBoxOf(openings[i].form);
    EXPECT_EQ(now.left, first[i].left);
    EXPECT_EQ(now.top, first[i].top);
  }
}

}  // namespace
}  // namespace selkirn
