// The help windows: the texts of their pages and the paging with the next
// and previous buttons.
#include <gtest/gtest.h>

#include "help/help_windows.h"
#include "model_start.h"
#include "platform/testing.h"
#include "platform/text.h"
#include "render/map_picture.h"
#include "views/form1.h"
#include "views/main_window.h"

namespace selkirn::testhelp {
namespace {

namespace pt = platform::testing;

class HelpPages : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::StartProgramForTest("help"); }
  // Lines printed since the picture was last cleared.
  static float PrintedLines(const platform::PictureBox& picture) {
    return picture.CurrentY / picture.TextHeight("あ");
  }
};

TEST_F(HelpPages, EveryItemPageHasItsHeadsAndItsNumberLast) {
  const struct {
    int16_t page;
    int line;
    const char* text;
  } heads[] = {
      {1, 2, "　　　      　項目内容の説明"},
      {1, 7, " 第１章"},
      {1, 9, " １－１　要素作成"},
      {1, 11, "　　1.［開線］・・折れ線を作成"},
      {1, 41, "　　6.［分割設定］"},
      {2, 2, " １－２　　　要素変更のコマンド"},
      {2, 34, "　　5.［回転］・・選定された要素の回転"},
      {3, 14, "　　7.［原点］・・元の原点へ復帰"},
      {3, 27, "　 10.［Redo］・・線の修正中に限っての復帰のコマンドです"},
      {3, 31, "　 12.数値移動量・・この表示の下にある次の三つのテキスト枠を上よりX,Y"},
      {3, 40, "　　14.現在選点・・調査で指定決定した要素の行の列番号を表す"},
      {4, 5, "　１－３　ツリービュー"},
      {4, 26, " １－４　　コマンド配置について"},
      {4, 41, " １－５　　フライスルー点数について"},
      {5, 13, "　　　　　　　点数　＝　Ｎ＊３＋１"},
      {5, 15, " １－６　　物体に対する修正について"},
      {6, 2, "　　6.［横線修正］"},
      {6, 21, "　 10.［物体回転］"},
      {8, 37, "　 28.［２結合］"},
      {9, 40, " １－８　物体加工"},
      {9, 42, "　 1.［配置復帰］"},
      {10, 24, "　 7.［N拡大］"},
      {10, 28, "　 9.［N回転］"},  // there is no item 8
      {10, 32, "　10.［掃引］"},
      {10, 36, " １－９　カメラ他"},
      {11, 10, "　 5.［EyeLight］"},
  };
  for (const auto& h : heads) EXPECT_EQ(HelpPageLines(h.page)[size_t(h.line - 1)], h.text) << h.page << ":" << h.line;
  std::string fullWidth21;
  for (int i = 0; i < 21; ++i) fullWidth21 += "　";
  const std::string digits[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９", "１０", "１１"};
  const std::string tail = std::string("頁") + "　　　　　　　　　　　　 ";  // 12 full-width, 1 half-width
  for (int16_t page = 1; page <= 11; ++page) {
    const std::vector<std::string> lines = HelpPageLines(page);
    ASSERT_EQ(lines.size(), 45u) << page;
    EXPECT_EQ(lines[0], "") << page;
    // The page number stands after blanks only, 21 full-width ones on the
    // first five pages.
    const std::string& last = lines[44];
    const size_t at = last.find(digits[page - 1] + tail);
    ASSERT_NE(at, std::string::npos) << page;
    EXPECT_EQ(at + digits[page - 1].size() + tail.size(), last.size()) << page;
    const std::string lead = last.substr(0, at);
    if (page <= 5) EXPECT_EQ(lead, fullWidth21) << page;
    else EXPECT_EQ(lead.find_first_not_of(" \xE3\x80\x80"), std::string::npos) << page;
  }
  for (int line = 15; line <= 44; ++line) EXPECT_EQ(HelpPageLines(11)[size_t(line - 1)], "") << line;
  EXPECT_TRUE(HelpPageLines(0).empty());
  EXPECT_TRUE(HelpPageLines(12).empty());
}

TEST_F(HelpPages, TheItemWindowPagesWithinOneToEleven) {
  HelpPage = 5;
  pt::Click(Form1.mnuHelpItem(1));  // "項目別表示" always opens page 1
  EXPECT_TRUE(Form32.Visible());
  EXPECT_EQ(HelpPage, 1);
  EXPECT_FLOAT_EQ(PrintedLines(Form32.Picture1), 45);
  for (int press = 0; press < 12; ++press) pt::Click(Form32.Command2);  // 次頁
  EXPECT_EQ(HelpPage, 11);
  EXPECT_FLOAT_EQ(PrintedLines(Form32.Picture1), 45);  // cleared before each page
  pt::Click(Form32.Command3);                           // 前頁
  EXPECT_EQ(HelpPage, 10);
  pt::Click(Form32.Command1);  // 閉じる only hides
  EXPECT_FALSE(Form32.Visible());
  EXPECT_EQ(HelpPage, 10);
  pt::CloseForm(Form32);
  pt::Click(Form1.mnuHelpItem(1));
  EXPECT_EQ(HelpPage, 1);
  pt::Click(Form32.Command3);
  EXPECT_EQ(HelpPage, 1);
  EXPECT_FLOAT_EQ(PrintedLines(Form32.Picture1), 45);
}

TEST_F(HelpPages, TheNodeListWindowStartsAtItsFirstPressAndStopsAtPageTwo) {
  EXPECT_EQ(MappingHelpLines().size(), 26u);
  EXPECT_EQ(MappingHelpLines()[2], "　　　　　    マッピング用原図指定の方法");
  EXPECT_EQ(NodeListHelpLines(1).size(), 26u);
  EXPECT_EQ(NodeListHelpLines(2).size(), 24u);
  EXPECT_EQ(NodeListHelpLines(3).size(), 11u);
  EXPECT_EQ(NodeListHelpLines(1)[1], "　　　      　ノードリストに付属する各コマンドの説明");
  EXPECT_EQ(NodeListHelpLines(2)[1], "　　　　      ノードリストに付属する各コマンドの説明");
  EXPECT_EQ(NodeListHelpLines(2)[23].rfind("　削除", 0), 0u);
  EXPECT_TRUE(NodeListHelpLines(0).empty());

  Form8.Show();
  pt::Click(Form8.Command3);  // 前表示 from 0 gives page 1
  EXPECT_EQ(NodeListHelpPage, 1);
  EXPECT_FLOAT_EQ(PrintedLines(Form8.Picture1), 26);
  for (int press = 0; press < 3; ++press) pt::Click(Form8.Command2);
  EXPECT_EQ(NodeListHelpPage, 2);
  EXPECT_FLOAT_EQ(PrintedLines(Form8.Picture1), 24);
}

TEST_F(HelpPages, TheMappingHelpPrintsBelowWhatItPrintedBefore) {
  ShowMappingHelp();
  EXPECT_TRUE(Form11.Visible());
  EXPECT_FLOAT_EQ(PrintedLines(Form11.Picture1), 26);
  ShowMappingHelp();
  EXPECT_FLOAT_EQ(PrintedLines(Form11.Picture1), 52);
  pt::CloseForm(Form11);
  ShowMappingHelp();
  EXPECT_FLOAT_EQ(PrintedLines(Form11.Picture1), 26);
}

// The mapping help and the version window have nothing to press: Esc closes
// them, as their close boxes do.
TEST_F(HelpPages, TheWindowsWithoutButtonsCloseOnEsc) {
  Form7.Show();
  pt::Click(Form7.Command5);  // "Help"
  ASSERT_TRUE(Form11.Visible());
  pt::Click(Form1.mnuHelpItem(2));
  ASSERT_TRUE(Form16.Visible());
  for (platform::Form* window : std::initializer_list<platform::Form*>{&Form11, &Form16}) {
    SCOPED_TRACE(window->Name());
    pt::PressEscape(*window);
    EXPECT_FALSE(window->IsLoaded());
  }
  EXPECT_TRUE(Form7.Visible());  // a window with buttons stays
  pt::PressEscape(Form7);
  EXPECT_TRUE(Form7.Visible());
}

}  // namespace
}  // namespace selkirn::testhelp
