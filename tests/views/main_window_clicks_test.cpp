// The main window used as the user does: buttons and menus clicked through
// the driver.
#include "editing/node_numeric_dialogs.h"
#include "help/help_windows.h"
#include "interaction/palettes.h"
#include "interaction/top_view_state.h"
#include "model/tree_mirror.h"
#include "model_start.h"
#include "platform/testing.h"
#include "render/form4.h"
#include "tree/tree_view_form.h"
#include "views/form2.h"
#include "views/form3.h"
#include "views/view_colours.h"
#include "views/view_state.h"
#include "view_fixture.h"

namespace selkirn::testviews {
namespace {

namespace driver = platform::testing;

class MainWindowClickTest : public ViewTest {
 protected:
  static std::string Status() { return Form1.Text13.Text(); }
};

TEST_F(MainWindowClickTest, TopViewEnlargedAndBackWithTheTopRowsFullScreen) {
  AddElement(KindOpenLine, {{-30, 0, 0}, {30, 0, 0}});
  driver::Click(Form1.Command84);  // "全面": everything drawn
  EXPECT_EQ(Status(), "画面４描画中");
  EXPECT_GT(CountColour(Form1.Picture2, kShownLineColour), 0);

  driver::Click(Form1.Command17);  // "上面" on the top view's bar
  EXPECT_EQ(Status(), "ピクチャ１（上面図）のみ表示");
  EXPECT_GT(CountColour(Form1.Picture1, kShownLineColour), 0);
  EXPECT_FLOAT_EQ(ViewCentreXTop, 352);  // the centre of the enlarged picture
  driver::Click(Form1.Command6);  // "全画面": the top view drawn last, after the others
  EXPECT_EQ(Status(), "画面１描画中");
  EXPECT_GT(CountColour(Form1.Picture1, kShownLineColour), 0);
  EXPECT_GT(CountColour(Form1.Picture2, kShownLineColour), 0);
  EXPECT_GT(CountNonWhite(Form1.Picture3), 0);
  EXPECT_FLOAT_EQ(ViewCentreXTop, 172);
}

TEST_F(MainWindowClickTest, TheButtonsOfOneEnlargementDoTheSame) {
  for (platform::CommandButton* b : {&Form1.Command5, &Form1.Command27}) {
    driver::Click(*b);
    EXPECT_EQ(SingleViewLayout, 2);
    EXPECT_TRUE(Form1.Picture2.Visible());
    EXPECT_FALSE(Form1.Picture1.Visible());
    driver::Click(Form1.Command7);
    EXPECT_TRUE(Form1.Picture1.Visible());
  }
}

TEST_F(MainWindowClickTest, GridAndCentreLineButtons) {
  const auto before = PixelsOf(Form1.Picture3);
  driver::Click(Form1.Command32);
  EXPECT_EQ(GridOn, 1);
  driver::Click(Form1.Command78);
  driver::Click(Form1.Command78);
  driver::Click(Form1.Command32);
  EXPECT_EQ(GridOn, 0);
  EXPECT_EQ(PixelsOf(Form1.Picture3), before);
}

TEST_F(MainWindowClickTest, TheViewPopupOpensBesideItsView) {
  driver::Click(Form1.Command83);  // "表示" of the side view
  EXPECT_TRUE(Form2.Visible());
  EXPECT_EQ(DisplayTargetView, 3);
  EXPECT_EQ(ActiveView, 3);
  EXPECT_FLOAT_EQ(Form2.Top(), Form1.Picture3.Top() + Form1.Top() + 1000);
  EXPECT_FLOAT_EQ(Form2.Left(), Form1.Picture3.Left() + Form1.Left() + 500);
  driver::Click(Form1.Command11);  // the perspective bar: ActiveView stays
  EXPECT_EQ(DisplayTargetView, 4);
  EXPECT_EQ(ActiveView, 3);
  driver::Click(Form2.Command5);  // "原点中心表示"
  EXPECT_TRUE(Form2.Visible());
  driver::Click(Form2.Command2);  // "終了"
  EXPECT_FALSE(Form2.Visible());
}

TEST_F(MainWindowClickTest, TheNodeButtonTogglesTheTreeWindow) {
  EXPECT_EQ(TreeWindowShown, 1);
  driver::Click(Form1.Command37);
  EXPECT_TRUE(TreeViewForm.Visible());
  EXPECT_EQ(Status(), "ノードツリービューの表示");
  driver::Click(Form1.Command37);
  EXPECT_FALSE(TreeViewForm.IsLoaded());
  driver::Click(Form1.mnuToolItem(1));  // the tools menu's "ノード" shares the toggle
  EXPECT_TRUE(TreeViewForm.Visible());
  EXPECT_EQ(TreeWindowShown, 0);
}

TEST_F(MainWindowClickTest, OpenersShowTheirWindows) {
  Form1.Text13.SetText("前");
  driver::Click(Form1.Command101);
  driver::Click(Form1.Command26);
  driver::Click(Form1.Command57);
  driver::Click(Form1.mnuHelpItem(2));
  driver::Click(Form1.mnuSettei);
  EXPECT_EQ(Status(), "前");  // these leave the status line alone
  EXPECT_TRUE(Form36.Visible() && Form38.Visible() && Form16.Visible());
  driver::Click(Form1.Command1);
  EXPECT_TRUE(Form37.Visible());
  EXPECT_EQ(Status(), "物体表示及び加工");
  driver::Click(Form1.Command60);
  EXPECT_TRUE(Form4.Visible());
  EXPECT_EQ(Status(), "ポリゴン等のレンダリングを行なう");
  HelpPage = 5;
  driver::Click(Form1.mnuHelpItem(1));
  EXPECT_TRUE(Form32.Visible());
  EXPECT_EQ(HelpPage, 1);
}

TEST_F(MainWindowClickTest, MapPicNmStepsTheActiveView) {
  driver::Click(Form1.Command34);  // "MapPicNm" steps the active view 1, 2, 3, 1
  driver::Click(Form1.Command34);
  driver::Click(Form1.Command34);
  EXPECT_EQ(Form1.Text8.Text(), "1");
  EXPECT_TRUE(driver::Messages().empty());
}

// Every button that chooses the paste view shows it beside MapPicNm: the
// box always names the view the next map stores.
TEST_F(MainWindowClickTest, TheBoxBesideMapPicNmShowsThePasteViewAfterEveryButtonThatSetsIt) {
  const struct {
    const char* what;
    platform::CommandButton& button;
    int16_t view;
  } cases[] = {{"the side view enlarged", Form1.Command15, 3},
               {"the front view's 表示", Form1.Command82, 2},
               {"the top view enlarged", Form1.Command14, 1},
               {"MapPicNm", Form1.Command34, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    driver::Click(c.button);
    EXPECT_EQ(ActiveView, c.view);
    EXPECT_EQ(Form1.Text8.Text(), std::to_string(c.view));
  }
}

// Edit items 8 to 11 arm the numeric node modes and open their dialogs; the
// rotation and the scale take the centre of the node's box.
TEST_F(MainWindowClickTest, NumericNodeItemsArmTheirModesAndShowTheirDialogs) {
  const int32_t node = testing_support::AppendTestRow("n", 2, TypeElement, KindOpenLine, {{0, 2, 4}, {10, 6, 8}});
  RebuildNodeTree();
  const struct {
    int16_t item, mode;
    platform::Form* dialog;
    const char* status;
    bool centred;
  } cases[] = {
      {8, 41, &Form28, "現在選択されているノード（子含む）を数値指定で移動させる", false},
      {9, 44, &Form29, "現在選択されているノード（子含む）を複写する（回数指定）", false},
      {10, 47, &Form30, "現在選択されているノード（子含む）を回転する", true},
      {11, 48, &Form31, "現在選択されているノード（子含む）を拡大または縮小する（倍率指定）", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    CurrentNode = float(node);
    NodeCentreX = NodeCentreY = NodeCentreZ = -1;
    driver::Click(Form1.mnuEditItem(c.item));
    EXPECT_EQ(EditMode, c.mode);
    EXPECT_EQ(SelectedRow, node);
    EXPECT_EQ(Status(), c.status);
    EXPECT_TRUE(c.dialog->Visible());
    EXPECT_EQ(NodeCentreX, c.centred ? 5 : -1);
    EXPECT_EQ(NodeCentreY, c.centred ? 4 : -1);
    EXPECT_EQ(NodeCentreZ, c.centred ? 6 : -1);
  }
}

// The main window's buttons and menus arm the same modes as the palettes'
// buttons of the same commands.
TEST_F(MainWindowClickTest, SharedCommandsArmTheirModes) {
  struct Case {
    platform::Control* control;
    int16_t mode;
  };
  const Case cases[] = {
      {&Form1.Command36, 3},       {&Form1.Command40, 2},        {&Form1.Command44, 4},
      {&Form1.Command45, 14},      {&Form1.Command47, 33},       {&Form1.Command48, 37},
      {&Form1.mnuSakuseiIt(2), 2}, {&Form1.Command38, 1},        {&Form1.Command80, 1},
      {&Form1.Command2, 21},       {&Form1.Command66, 13},       {&Form1.mnuFixItem(6), 21},
      {&Form1.mnuFixItem(3), 13},  {&Form1.mnuToolItem(9), 49},  {&Form1.Command49, 0},
      {&Form1.Command61, 15},      {&Form1.mnuToolItem(2), 0},
  };
  for (const Case& c : cases) {
    driver::Click(*c.control);
    EXPECT_EQ(EditMode, c.mode) << c.control->Name();
  }
}

TEST_F(MainWindowClickTest, ThePositionMenuFillsForm3) {
  driver::Click(Form1.Command12);
  driver::Click(Form1.mnuDispItem(3));
  EXPECT_EQ(Status(), "現在表示されている位置を変更する");
  EXPECT_EQ(Form3.Text3.Text(), "10");
  driver::Click(Form1.mnuDispItem(2));
  EXPECT_EQ(EditMode, 12);
}

}  // namespace
}  // namespace selkirn::testviews
