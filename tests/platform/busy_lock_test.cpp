// The busy lock of a long command and the desktop's turns it hands out:
// only the named controls take input while it lives, every window and
// control gets its own Enabled state back however the command ends, and a
// slow desktop never takes the command's own share of the time.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/busy_lock.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/form.h"
#include "platform/frontend.h"
#include "platform/runtime.h"
#include "platform/testing.h"
#include "platform/treeview.h"

namespace selkirn::platform {
namespace {

// The command's own window: its stop button stays usable.
class WorkWindow : public Form {
 public:
  WorkWindow() : Form("WorkWindow") {
    Design("作業", 0, 0, 4800, 3600);
    Stop.Place(100, 100, 900, 300);
    Go.Place(1100, 100, 900, 300);
    Spare.Place(2100, 100, 900, 300);
    Box.Place(100, 600, 1200, 300);
    Stop.Click = [this] { log.push_back("stop"); };
    Go.Click = [this] { log.push_back("go"); };
    Box.Change = [this] { log.push_back("typed"); };
    EndDesign();
  }
  CommandButton Stop{*this, "Stop"};
  CommandButton Go{*this, "Go"};
  CommandButton Spare{*this, "Spare"};
  TextBox Box{*this, "Box"};
  std::vector<std::string> log;
};

// Another window with a control of every kind of input.
class OtherWindow : public Form {
 public:
  OtherWindow() : Form("OtherWindow") {
    Design("他", 0, 0, 4800, 3600);
    Button.Place(100, 100, 900, 300);
    Button.Default = true;
    Picture.Place(100, 600, 1500, 750);
    Tree.Place(2000, 600, 1500, 1500);
    Button.Click = [this] { log.push_back("click"); };
    Item.Click = [this] { log.push_back("menu"); };
    Picture.MouseDown = [this](int16_t, int16_t, float, float) { log.push_back("mouse"); };
    Picture.KeyDown = [this](int16_t&, int16_t) { log.push_back("key"); };
    Tree.NodeClick = [this](TreeNode&) { log.push_back("node"); };
    MouseDown = [this](int16_t, int16_t, float, float) { log.push_back("background"); };
    EndDesign();
  }
  void OnUnload() override { log.push_back("closed"); }
  CommandButton Button{*this, "Button"};
  Menu Item{*this, "mnuItem"};
  PictureBox Picture{*this, "Picture"};
  TreeView Tree{*this, "Tree"};
  std::vector<std::string> log;
};

class BusyLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::Reset();
    work.Show();
    other.Show();
    other.Tree.AddRoot("", "root");
    work.Spare.SetEnabled(false);  // disabled before the command: stays so after it
  }
  // Every way of input into either window, each logging what it reached.
  void TryEverything() {
    testing::Click(other.Button);
    testing::Click(other.Item);
    testing::MouseDown(other.Picture, LeftButton, 0, 5, 5);
    testing::MouseUp(other.Picture, LeftButton, 0, 5, 5);
    testing::KeyDown(other.Picture, vbKeyDelete);
    testing::ClickNode(other.Tree, 1);
    testing::FormMouseDown(other, LeftButton, 0, 30, 30);
    testing::PressEnter(other);
    testing::Click(work.Go);
    testing::Type(work.Box, "7");
    testing::Click(work.Stop);
    testing::CloseForm(other);
    testing::CloseForm(work);
  }
  WorkWindow work;
  OtherWindow other;
};

TEST_F(BusyLockTest, OnlyTheNamedControlsTakeInputUntilTheLockEnds) {
  {
    const BusyLock lock(work, {&work.Stop});
    EXPECT_TRUE(Busy());
    EXPECT_FALSE(other.Enabled());
    EXPECT_TRUE(work.Enabled());
    EXPECT_TRUE(work.Stop.Enabled());
    EXPECT_FALSE(work.Go.Enabled());
    EXPECT_FALSE(work.Box.Enabled());
    TryEverything();
    EXPECT_TRUE(other.log.empty());
    EXPECT_EQ(work.log, std::vector<std::string>{"stop"});
    EXPECT_TRUE(other.IsLoaded() && work.IsLoaded()) << "no window closes while the command works";
  }
  EXPECT_FALSE(Busy());
  EXPECT_TRUE(other.Enabled());
  EXPECT_TRUE(work.Go.Enabled());
  EXPECT_TRUE(work.Box.Enabled());
  EXPECT_FALSE(work.Spare.Enabled());
  work.log.clear();
  TryEverything();
  EXPECT_EQ(other.log, (std::vector<std::string>{"click", "menu", "mouse", "key", "node", "background", "click",
                                                 "closed"}));
  EXPECT_EQ(work.log, (std::vector<std::string>{"go", "typed", "stop"}));
}

TEST_F(BusyLockTest, AnErrorThatEndsTheCommandGivesEveryStateBack) {
  try {
    const BusyLock outer(work, {&work.Stop, &work.Go});
    const BusyLock inner(work, {&work.Stop});  // a lock inside a lock hands back its own states
    Raise(ErrOverflow);
  } catch (const RuntimeError&) {
  }
  EXPECT_FALSE(Busy());
  EXPECT_TRUE(other.Enabled());
  EXPECT_TRUE(work.Stop.Enabled());
  EXPECT_TRUE(work.Go.Enabled());
  EXPECT_TRUE(work.Box.Enabled());
  EXPECT_FALSE(work.Spare.Enabled());
}

// A desktop whose every turn takes 20 ms, longer than the slice.
class SlowDesktop : public FrontEnd {
 public:
  explicit SlowDesktop(FrontEnd& inner) : inner_(inner) {}
  void RunModal(Form& f) override { inner_.RunModal(f); }
  int16_t ShowMessage(const MsgBoxRequest& r) override { return inner_.ShowMessage(r); }
  std::optional<std::string> ShowInput(const std::string& p, const std::string& t, const std::string& d) override {
    return inner_.ShowInput(p, t, d);
  }
  bool ChooseColor(Color& c) override { return inner_.ChooseColor(c); }
  void ProcessEvents() override {
    const auto start = std::chrono::steady_clock::now();
    if (!ends.empty()) gaps.push_back(start - ends.back());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ends.push_back(std::chrono::steady_clock::now());
  }
  std::vector<std::chrono::steady_clock::time_point> ends;
  std::vector<std::chrono::steady_clock::duration> gaps;  // the program's own time between turns

 private:
  FrontEnd& inner_;
};

TEST(DoEvents, ASlowDesktopLeavesTheLoopItsOwnSliceBetweenTurns) {
  testing::Reset();
  SlowDesktop desktop(CurrentFrontEnd());
  InstallFrontEnd(&desktop);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the first call is due
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  while (std::chrono::steady_clock::now() < until) DoEvents();  // a loop handing back per pixel
  InstallFrontEnd(nullptr);
  ASSERT_GE(desktop.gaps.size(), 2u);
  // A turn the loop was owed comes at once after the last (well under a
  // millisecond); the slice itself is 15 ms less the coarse clock's step,
  // which is at most 10 ms, however loaded the machine.
  for (const auto gap : desktop.gaps)
    EXPECT_GE(gap, std::chrono::milliseconds(2)) << "the desktop took a turn the loop was owed";
}

}  // namespace
}  // namespace selkirn::platform
