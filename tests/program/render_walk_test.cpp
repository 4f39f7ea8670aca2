// A render run between the other windows, as a user meets it: a polygon, a
// circle and an open line; the circle shown with 選択表示 and looked at with
// 内容表示; the line turned into a solid of revolution; the render window's
// 実行 stopped with 中止, run again with 一時停止 answered "n", and once
// ended by an error; then the solid deleted in the tree window. While a run
// goes, every other window and button is disabled and the model stays as it
// is; a desktop slower than the hand-back slice never starves the render;
// 削除 takes the chosen subtree once, never the rows before it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "help/form9.h"
#include "model/messages.h"
#include "model/tables.h"
#include "model_start.h"
#include "user_clicks.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/frontend.h"
#include "platform/runtime.h"
#include "platform/testing.h"
#include "platform/text.h"
#include "platform/treeview.h"
#include "render/form4.h"
#include "render/render_run.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"

namespace selkirn {
namespace {

namespace drv = platform::testing;
using Clock = std::chrono::steady_clock;
using testing_support::PlacePoint;

// The headless desktop, with the user acting at its first turn inside the
// run and at the stop prompt; each turn may take a while, as a desktop
// repainting large pictures does.
class UserAtTheDesktop : public platform::FrontEnd {
 public:
  explicit UserAtTheDesktop(std::chrono::milliseconds turn) : inner_(platform::CurrentFrontEnd()), turn_(turn) {}
  std::function<void()> atFirstTurn, atPrompt;
  std::vector<std::string> rowsSeen;  // Form4's 現在行 at each turn
  std::vector<Clock::duration> gaps;  // the program's own time between two turns

  void RunModal(platform::Form& f) override { inner_.RunModal(f); }
  int16_t ShowMessage(const platform::MsgBoxRequest& r) override { return inner_.ShowMessage(r); }
  std::optional<std::string> ShowInput(const std::string& p, const std::string& t, const std::string& d) override {
    if (auto act = std::exchange(atPrompt, nullptr)) act();
    return inner_.ShowInput(p, t, d);
  }
  bool ChooseColor(platform::Color& c) override { return inner_.ChooseColor(c); }
  void ProcessEvents() override {
    const Clock::time_point start = Clock::now();
    if (lastEnd_) gaps.push_back(start - *lastEnd_);
    rowsSeen.push_back(Form4.Text1.Text());
    if (auto act = std::exchange(atFirstTurn, nullptr)) act();
    std::this_thread::sleep_for(turn_);
    lastEnd_ = Clock::now();
  }

 private:
  platform::FrontEnd& inner_;
  std::chrono::milliseconds turn_;
  std::optional<Clock::time_point> lastEnd_;
};

std::vector<std::string> RowNames() {
  std::vector<std::string> names;
  for (int32_t r = 2; r <= ToIndex(RowCount); ++r) names.push_back(platform::RTrim(ElementTable(r).Name.str()));
  return names;
}

class RenderWalk : public ::testing::Test {
 protected:
  static constexpr int16_t kSolid = 5;  // the solid of revolution, after its profile

  void SetUp() override {
    testing_support::StartProgramForTest("render-walk");
    testing_support::DrawPolygonAndCircleIn(Form1.Picture1);
    platform::PictureBox& front = Form1.Picture2;
    const float fx = front.ScaleWidth() / 2, fy = front.ScaleHeight() / 2;
    drv::Click(Form1.Command36);  // 開線
    PlacePoint(front, fx - 40, fy - 90);
    PlacePoint(front, fx - 120, fy);
    PlacePoint(front, fx - 40, fy + 90);
    drv::Click(Form1.Command43);
    ASSERT_EQ(RowNames(), (std::vector<std::string>{"polygon1", "circle", "line2"}));

    TreeViewForm.Show();
    drv::ClickNode(TreeViewForm.TreeView1, 3);  // the circle
    drv::Click(TreeViewForm.Command23);         // 選択表示
    drv::Click(TreeViewForm.Command15);         // 内容表示
    drv::Click(Form9.Command1);                 // 閉じる
    drv::ClickNode(TreeViewForm.TreeView1, 4);  // the line
    drv::Click(TreeViewForm.Command19);         // 回転体
    ASSERT_EQ(ElementTable(kSolid).ElementType, TypeBezierSolid);
    drv::Click(Form1.mnuToolItem(8));  // レンダリング
    ASSERT_TRUE(Form4.Visible());
    drv::ClearBoxes();
  }

  // 実行 with the user at the desktop; the first turn comes at the first hand-back.
  static void Run(UserAtTheDesktop& desktop) {
    platform::InstallFrontEnd(&desktop);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    drv::Click(Form4.Command1);
    platform::InstallFrontEnd(nullptr);
  }

  // Everything a user might try in the other windows and the render window
  // while it renders; none of it may reach the model, the camera or the picture.
  static void TryEveryOtherCommand() {
    drv::ClickNode(TreeViewForm.TreeView1, kSolid);
    drv::Click(TreeViewForm.Command6);   // 削除
    drv::Click(TreeViewForm.Command40);  // マップ面化 (it names the walk's row)
    drv::Click(TreeViewForm.Command19);  // 回転体
    drv::Click(Form1.mnuFileItem(1));    // 新規作成
    drv::Click(Form1.Command40);         // 閉線
    PlacePoint(Form1.Picture1, 40, 40);
    drv::KeyDown(Form1.Picture1, platform::vbKeyDelete);
    drv::Click(Form4.Command7);   // 画像消去
    drv::Click(Form4.Command12);  // 背景読
    drv::Click(Form4.Command1);   // 実行 again
    drv::CloseForm(Form1);
    drv::CloseForm(Form4);
  }

  struct Seen {
    std::vector<std::string> names;
    int16_t treeNodes = 0;
    double currentNode = 0;
    bool mainEnabled = true, treeEnabled = true, runEnabled = true, stopEnabled = false, pauseEnabled = false,
         boxesEnabled = true;
    size_t boxes = 0;
  };
  static Seen Look() {
    return {RowNames(),
            TreeViewForm.TreeView1.Count(),
            CurrentNode,
            Form1.Enabled(),
            TreeViewForm.Enabled(),
            Form4.Command1.Enabled(),
            Form4.Command8.Enabled(),
            Form4.Command15.Enabled(),
            Form4.Text2.Enabled(),
            drv::Boxes().size()};
  }
  static void ExpectLocked(const Seen& during, const Seen& before, const std::string& when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(during.names, before.names);
    EXPECT_EQ(during.treeNodes, before.treeNodes);
    EXPECT_EQ(during.boxes, 0u) << "a refused command shows nothing: its window is disabled";
    EXPECT_FALSE(during.mainEnabled);
    EXPECT_FALSE(during.treeEnabled);
    EXPECT_FALSE(during.runEnabled);
    EXPECT_FALSE(during.boxesEnabled);
    EXPECT_TRUE(during.stopEnabled);
    EXPECT_TRUE(during.pauseEnabled);
  }
  static void ExpectUnlocked() {
    EXPECT_TRUE(Form1.Enabled());
    EXPECT_TRUE(TreeViewForm.Enabled());
    EXPECT_TRUE(Form9.Enabled());
    for (platform::Control* c : Form4.Controls()) EXPECT_TRUE(c->Enabled()) << c->Name();
    EXPECT_TRUE(Form1.IsLoaded() && Form1.Visible());
    EXPECT_TRUE(Form4.IsLoaded() && Form4.Visible());
    EXPECT_EQ(RenderInProgress, 0);
  }
};

TEST_F(RenderWalk, WhileTheRenderRunsOnlyItsStopButtonsWork) {
  const Seen before = Look();
  Seen atTurn, atPrompt;
  {  // 実行 → 中止
    UserAtTheDesktop desktop(std::chrono::milliseconds(0));
    desktop.atFirstTurn = [&] {
      TryEveryOtherCommand();
      atTurn = Look();
      drv::Click(Form4.Command8);  // 中止
    };
    desktop.atPrompt = [&] {  // the stop prompt is still the run
      TryEveryOtherCommand();
      atPrompt = Look();
    };
    Run(desktop);
  }
  ExpectLocked(atTurn, before, "at a hand-back");
  ExpectLocked(atPrompt, before, "at the stop prompt");
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{"レンダリング中止"});
  ExpectUnlocked();
  EXPECT_EQ(RowNames(), before.names);
  EXPECT_EQ(CurrentNode, before.currentNode);

  // 実行 → 一時停止, answered "n": the run goes on, still alone, to its end.
  drv::ClearBoxes();
  {
    UserAtTheDesktop desktop(std::chrono::milliseconds(0));
    desktop.atFirstTurn = [] { drv::Click(Form4.Command15); };
    desktop.atPrompt = [&] {
      TryEveryOtherCommand();
      atPrompt = Look();
    };
    drv::AnswerInputBox("n");
    Run(desktop);
  }
  ExpectLocked(atPrompt, before, "paused");
  EXPECT_TRUE(drv::Messages().empty());
  EXPECT_EQ(Form4.Text2.Text(), "全体レンダリング終了");
  ExpectUnlocked();
  EXPECT_EQ(RowNames(), before.names);
}

TEST_F(RenderWalk, ARunEndedByAnErrorGivesEveryWindowBack) {
  const bool textBoxBefore = Form4.Text23.Enabled();
  UserAtTheDesktop desktop(std::chrono::milliseconds(0));
  desktop.atFirstTurn = [] { platform::Raise(platform::ErrOverflow); };
  Run(desktop);
  EXPECT_EQ(drv::Messages().size(), 1u);  // the error, shown at the handler boundary
  ExpectUnlocked();
  EXPECT_EQ(Form4.Text23.Enabled(), textBoxBefore);
}

TEST_F(RenderWalk, ASlowDesktopLeavesTheRenderItsShareAndTheRowsGoForward) {
  // Each turn of the desktop takes longer than the slice: the render still
  // works a whole slice between two turns, rather than a few points.
  UserAtTheDesktop desktop(std::chrono::milliseconds(20));
  desktop.atFirstTurn = [] { TryEveryOtherCommand(); };
  Run(desktop);
  EXPECT_EQ(Form4.Text2.Text(), "全体レンダリング終了");
  // Owed turns would come at once; a slice is at least 15 ms less the
  // coarse clock's step (at most 10 ms).
  for (const Clock::duration gap : desktop.gaps) EXPECT_GE(gap, std::chrono::milliseconds(2));
  ASSERT_FALSE(desktop.rowsSeen.empty());
  for (size_t i = 1; i < desktop.rowsSeen.size(); ++i)
    EXPECT_GE(platform::Val(desktop.rowsSeen[i]), platform::Val(desktop.rowsSeen[i - 1])) << "turn " << i;
  EXPECT_EQ(CurrentRow, RowCountVar);
}

TEST_F(RenderWalk, DeleteTakesTheChosenSolidOnceAfterTheRuns) {
  for (int run = 0; run < 2; ++run) {  // 実行 → 中止, twice
    UserAtTheDesktop desktop(std::chrono::milliseconds(0));
    desktop.atFirstTurn = [] { drv::Click(Form4.Command8); };
    Run(desktop);
  }
  drv::ClearBoxes();
  drv::ClickNode(TreeViewForm.TreeView1, kSolid);
  drv::Click(TreeViewForm.Command6);  // 削除
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"polygon1", "circle", "line2"}));
  EXPECT_EQ(TreeViewForm.TreeView1.Count(), 4);
  EXPECT_TRUE(drv::Messages().empty());
  // Pressed again, with nothing after the deleted subtree to name, it takes
  // nothing: never the line the user did not choose.
  drv::Click(TreeViewForm.Command6);
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"polygon1", "circle", "line2"}));
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{msg::kBadSelection});
}

}  // namespace
}  // namespace selkirn
