// The main window's design: every control of the layout with its place,
// caption and font, and the menus.
#include <map>

#include "views/main_window.h"
#include "view_fixture.h"

namespace selkirn::testviews {
namespace {

using platform::ControlKind;

// The window is a fixture member, so each test builds its own MainWindow instead of using the
// Form1 the click and overlay tests share. The tests here only read its properties; nothing is
// clicked or drawn.
class MainWindowTest : public ViewTest {
 protected:
  MainWindow window;

  std::map<ControlKind, int> CountByKind() {
    std::map<ControlKind, int> n;
    // operator[] starts a missing kind at zero, so the first control of a kind brings its count to
    // 1. The callers' lookups rely on the same rule: a kind with no control reads as 0.
    for (platform::Control* c : window.Controls()) ++n[c->Kind()];
    return n;
  }
  platform::Control& Find(const std::string& name) {
    platform::Control* c = window.FindControl(name);
    EXPECT_NE(c, nullptr) << name;
    return *c;
  }
};

TEST_F(MainWindowTest, TheWindowHoldsEveryControlOfItsLayout) {
  EXPECT_EQ(window.Caption(), "Grahpic");
  EXPECT_FLOAT_EQ(window.ScaleWidth(), 12975);  // 12945 would cut off Text8 at the right
  EXPECT_FLOAT_EQ(window.ScaleHeight(), 9045);
  EXPECT_FLOAT_EQ(window.Left(), 480);
  EXPECT_FLOAT_EQ(window.Top(), 1635);
  auto n = CountByKind();
  // These totals are exact and include the controls inside the picture boxes, so adding or
  // removing a control in the layout means changing them.
  EXPECT_EQ(n[ControlKind::CommandButton], 95);
  EXPECT_EQ(n[ControlKind::TextBox], 21);
  EXPECT_EQ(n[ControlKind::Label], 13);
  EXPECT_EQ(n[ControlKind::PictureBox], 4);
  // Every control has been placed with a size.
  for (platform::Control* c : window.Controls()) {
    // Menus and common dialogs are in Controls() too, but are not asked for a size.
    if (c->Kind() == ControlKind::Menu || c->Kind() == ControlKind::CommonDialog) continue;
    EXPECT_GT(c->Width(), 0) << c->Name();
    EXPECT_GT(c->Height(), 0) << c->Name();
  }
}

struct Expected {
  const char* name;
  const char* caption;
  // Left and top count from the container's own corner: Command12 at 0, 0 sits in the corner of
  // Picture1, itself at 1080, 600. Fifteen units make a pixel, so Picture1's 5160 by 3855 is the
  // 344 by 257 picture of the grid test.
  float left, top, width, height;
  const char* container;  // "" for the window
};

TEST_F(MainWindowTest, PlacesCaptionsAndContainers) {
  const Expected expected[] = {
      {"Picture1", "", 1080, 600, 5160, 3855, ""},
      {"Picture3", "", 6240, 4440, 5415, 3735, ""},
      {"Command12", "上", 0, 0, 375, 255, "Picture1"},
      {"Command27", "正面", 720, 0, 615, 255, "Picture2"},
      {"Command86", "全面", 1320, 0, 615, 255, "Picture3"},
      {"Command24", "右", 2880, 0, 375, 255, "Picture3"},
      {"Command10", "回転複帰", 3840, 0, 1095, 255, "Picture4"},
      {"Text20", "", 1320, 240, 615, 270, "Picture4"},
      {"Command87", "物体回転角指定", 1920, 240, 1695, 255, "Picture4"},
      {"Command70", "貼付位置", 0, 0, 1095, 375, ""},
      {"Command16", "ﾊﾟｰｽ", 10080, 0, 1095, 375, ""},
      {"Command43", "Ｏｋ", 2280, 360, 495, 255, ""},
      {"Command33", "Pｸﾘｱ", 11640, 360, 735, 255, ""},
      {"Command92", "修正", 0, 1560, 1095, 258, ""},
      {"Command73", "Ld", 480, 4320, 615, 255, ""},
      {"Command63", "数値移動", 0, 7800, 1095, 255, ""},
      {"Command77", "フライデータ保存", 11760, 1680, 1095, 495, ""},
      {"Command34", "MapPicNm", 10920, 8160, 1215, 255, ""},
      {"Text13", "", 2880, 8400, 7215, 270, ""},
      {"Text1", "", 2880, 8160, 975, 285, ""},
      {"Label9", "修正時復帰", 0, 5880, 1095, 255, ""},
      {"Label5", "Hqn517", 12000, 8760, 855, 255, ""},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    platform::Control& c = Find(e.name);
    // Text boxes and picture boxes skip the caption check, so their "" in the table is only a
    // filler.
    if (c.Kind() != ControlKind::TextBox && c.Kind() != ControlKind::PictureBox) {
      EXPECT_EQ(c.Caption(), e.caption);
    }
    EXPECT_FLOAT_EQ(c.Left(), e.left);
    EXPECT_FLOAT_EQ(c.Top(), e.top);
    EXPECT_FLOAT_EQ(c.Width(), e.width);
    EXPECT_FLOAT_EQ(c.Height(), e.height);
    // A null container becomes the empty string, which matches the "" of controls placed directly
    // on the window.
    EXPECT_EQ(c.Container() ? c.Container()->Name() : std::string(), e.container);
  }
  EXPECT_EQ(window.Text7.Text(), "0");
  EXPECT_EQ(window.Text11.Text(), "0");
}

TEST_F(MainWindowTest, FontsAndColours) {
  EXPECT_EQ(window.Text13.Font().Name, "ＭＳ Ｐゴシック");
  EXPECT_FLOAT_EQ(window.Text13.Font().Size, 8.25f);
  EXPECT_EQ(window.Text13.Font().Charset, 128);
  for (platform::Label* large : {&window.Label1, &window.Label2, &window.Label3, &window.Label15, &window.Label16})
    EXPECT_FLOAT_EQ(large->Font().Size, 9.75f) << large->Name();
  EXPECT_FLOAT_EQ(window.Label6.Font().Size, 8.25f);
  EXPECT_EQ(window.Label9.ForeColor(), platform::RGB(0, 0, 192));
  EXPECT_EQ(window.Label4.ForeColor(), platform::RGB(0, 0, 255));
}

TEST_F(MainWindowTest, TheMenusInTheirOrder) {
  std::vector<std::string> top;
  for (platform::Menu* m : window.TopMenus()) top.push_back(m->Caption());
  // Whole lists are compared, so a missing, extra or swapped menu fails. The outer parentheses
  // keep the macro from splitting its arguments at the commas inside the braces.
  EXPECT_EQ(top, (std::vector<std::string>{"ﾌｱｲﾙ", "編集", "表示", "作成", "修正", "ツール", "ヘルプ"}));
  std::vector<std::string> tools;
  for (platform::Menu* m : window.SubMenus(&window.mnuTool)) tools.push_back(m->Caption());
  EXPECT_EQ(tools, (std::vector<std::string>{"ノード", "カメラ", "ライト", "表面色", "マッピング", "フライスルー",
                                             "回転表示", "レンダリング", "掃引体", "設定", "Ver2"}));
  // Items are numbered from 1, so the last of 11 is mnuEditItem(11). The click tests address items
  // by these numbers, and an insertion would shift those after it.
  EXPECT_EQ(window.mnuEditItem.Count(), 11u);
  EXPECT_EQ(window.mnuEditItem(11).Caption(), "ノード全体数値拡大小");
  EXPECT_EQ(window.mnuFileItem(7).Caption(), "終了");
  EXPECT_EQ(window.mnuHelpItem(1).Caption(), "項目別表示");
  EXPECT_EQ(window.mnuSakuseiIt(6).Caption(), "柱体");
  EXPECT_EQ(window.mnuFixItem(4).Caption(), "分割");
}

}  // namespace
}  // namespace selkirn::testviews
