// Forms, controls, the tree view, dialogs and the handler boundary.
#include <gtest/gtest.h>

#include <memory>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/form.h"
#include "platform/frontend.h"
#include "platform/runtime.h"
#include "platform/testing.h"
#include "platform/text.h"
#include "platform/treeview.h"

namespace selkirn::platform {
namespace {

// The tests run small forms with real controls and check what property setters, simulated user
// actions and scripted boxes do to them. Each form is laid out in its constructor up to EndDesign,
// stays unloaded until something refers to it, and goes back to that layout on Unload. Handlers
// count into plain members, which the tests read afterwards. The testing helpers play the user and
// also supply the answers and modal scripts, so these must be queued before the call that uses
// them.
class SampleForm : public Form {
 public:
  SampleForm() : Form("SampleForm") {
    Design("見本", 0, 0, 4800, 3600);
    Text1.Place(100, 100, 1200, 300);
    Text1.SetText("0");
    Label1.SetCaption("ラベル");
    // Both buttons share one container, and selecting one clears the other; Option2 starts as the
    // selected one.
    Option1.SetContainer(&Frame1);
    Option2.SetContainer(&Frame1);
    Option2.SetValue(true);
    Command1.SetCaption("実行");
    Command1.Default = true;
    Command2.Cancel = true;
    Picture1.Place(0, 0, 1500, 750);
    items.Add(0).SetCaption("項目0");
    items.Add(1).SetCaption("項目1");
    Text1.Change = [this] { ++changes; };
    Command1.Click = [this] { ++clicks; };
    // Escape reaches this handler because Command2 is the Cancel button, so one key press is
    // enough to raise an error inside a handler.
    Command2.Click = [this] { Raise(ErrOverflow); };
    items.Click = [this](int16_t i) { lastItem = i; };
    Option1.Click = [this] { ++optionClicks; };
    EndDesign();
  }
  void OnLoad() override { ++loads; }
  void OnUnload() override { ++unloads; }

  // The member initialisers run after the Form base is built and before the constructor body, so
  // the body can already use every control.
  TextBox Text1{*this, "Text1"};
  Label Label1{*this, "Label1"};
  Frame Frame1{*this, "Frame1"};
  OptionButton Option1{*this, "Option1"};
  OptionButton Option2{*this, "Option2"};
  CommandButton Command1{*this, "Command1"};
  CommandButton Command2{*this, "Command2"};
  PictureBox Picture1{*this, "Picture1"};
  ControlArray<Menu> items{*this, "items"};
  // lastItem starts at -1 because 0 is a real index of items.
  int loads = 0, unloads = 0, changes = 0, clicks = 0, optionClicks = 0, lastItem = -1;
};

class FormsTest : public ::testing::Test {
 protected:
  // The tests compare absolute numbers of messages and boxes, so what an earlier test recorded or
  // queued has to be gone.
  void SetUp() override { testing::Reset(); }
};

TEST_F(FormsTest, FirstReferenceLoadsOnceAndUnloadRestoresTheDesign) {
  SampleForm f;
  EXPECT_FALSE(f.IsLoaded());
  EXPECT_EQ(f.Text1.Text(), "0");  // a property read loads the form
  EXPECT_TRUE(f.IsLoaded());
  EXPECT_EQ(f.loads, 1);
  f.Text1.SetText("12");
  f.Option1.SetValue(true);
  f.Show();
  EXPECT_EQ(f.loads, 1);
  f.Unload();
  EXPECT_EQ(f.unloads, 1);
  EXPECT_FALSE(f.IsLoaded());
  EXPECT_FALSE(f.Visible());
  // This read loads the form again from its design, which is why loads becomes 2; the IsLoaded
  // check has to come before it.
  EXPECT_EQ(f.Text1.Text(), "0");
  EXPECT_EQ(f.loads, 2);
  EXPECT_TRUE(f.Option2.Value());
  EXPECT_FALSE(f.Option1.Value());
}

TEST_F(FormsTest, SettingAPropertyFiresItsEventOnlyWhenTheValueChanges) {
  SampleForm f;
  // The text goes from the design's "0" to "5" and fires Change; the second, equal assignment
  // fires nothing.
  f.Text1.SetText("5");
  f.Text1.SetText("5");
  EXPECT_EQ(f.changes, 1);
  f.Option1.SetValue(true);  // selecting clears the sibling and clicks
  EXPECT_FALSE(f.Option2.Value());
  f.Option1.SetValue(true);
  EXPECT_EQ(f.optionClicks, 1);
}

TEST_F(FormsTest, UserActionsRunHandlersWithArrayIndexAndButtons) {
  SampleForm f;
  f.Show();
  testing::Click(f.items(1));
  EXPECT_EQ(f.lastItem, 1);
  // Enter clicks Command1 because it is the Default button.
  testing::PressEnter(f);
  EXPECT_EQ(f.clicks, 1);
  // Typing replaces the whole "0" and fires a single Change, not one for each character.
  testing::Type(f.Text1, "ベジェ");
  EXPECT_EQ(f.Text1.Text(), "ベジェ");
  EXPECT_EQ(f.changes, 1);
  // Just 0 and 1 were added to the array.
  EXPECT_THROW(f.items(7), RuntimeError);
}

TEST_F(FormsTest, ARuntimeErrorInAHandlerBecomesAMessageAndTheProgramGoesOn) {
  SampleForm f;
  f.Show();
  // The error raised by the click stops at the handler boundary and is recorded as its message
  // text; it does not reach the test as an exception.
  testing::PressEscape(f);
  ASSERT_EQ(testing::Messages().size(), 1u);
  EXPECT_EQ(testing::Messages()[0], ErrorText(ErrOverflow));
  testing::Click(f.Command1);
  EXPECT_EQ(f.clicks, 1);
}

TEST_F(FormsTest, ScriptedMessageAndInputBoxes) {
  testing::AnswerMsgBox(vbNo);
  // Input answers are used in order: "3", then the cancel, after which the third InputBox falls
  // back to its default "1". A MsgBox does not consume them.
  testing::AnswerInputBox("3");
  testing::CancelInputBox();
  EXPECT_EQ(MsgBox("線選択", vbYesNo), vbNo);
  EXPECT_EQ(MsgBox("既定"), vbOK);                       // no script: the default button
  EXPECT_EQ(MsgBox("既定2", vbYesNo | vbDefaultButton2), vbNo);
  EXPECT_EQ(InputBox("倍率", "InputBox 倍率", "1"), "3");
  EXPECT_EQ(InputBox("倍率", "InputBox 倍率", "1"), "");  // Cancel
  EXPECT_EQ(InputBox("倍率", "", "1"), "1");
  // Boxes without a scripted answer are recorded too: three MsgBox and three InputBox calls.
  ASSERT_EQ(testing::Boxes().size(), 6u);
  EXPECT_EQ(testing::Boxes()[0].Title, AppTitle());
  EXPECT_EQ(testing::PendingAnswers(), 0u);
}

TEST_F(FormsTest, ModalShowRunsItsScriptAndReturnsWhenHidden) {
  SampleForm f;
  bool ran = false;
  // Show(Modal) returns once the form is hidden, so the script must be registered first and must
  // call Hide itself.
  testing::OnModal("SampleForm", [&](Form& form) {
    ran = true;
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(form.IsModal());
    static_cast<SampleForm&>(form).Text1.SetText("x");
    form.Hide();
  });
  f.Show(Modal);
  EXPECT_TRUE(ran);
  EXPECT_FALSE(f.Visible());
  // Hiding keeps the form loaded; an unload would have brought back "0".
  EXPECT_EQ(f.Text1.Text(), "x");
}

TEST_F(FormsTest, PictureSizeFollowsTwipsAndResizeOrHideClears) {
  SampleForm f;
  // 15 twips make a pixel: 1500 / 15 = 100 and 750 / 15 = 50.
  EXPECT_EQ(f.Picture1.ScaleWidth(), 100.0f);
  EXPECT_EQ(f.Picture1.ScaleHeight(), 50.0f);
  f.Picture1.PSet(3, 3, RGB(255, 0, 0));
  EXPECT_EQ(f.Picture1.Point(3, 3), RGB(255, 0, 0));
  f.Picture1.SetVisible(false);
  EXPECT_EQ(f.Picture1.Point(3, 3), kWhite);
  f.Picture1.PSet(3, 3, RGB(255, 0, 0));
  // 1515 / 15 = 101, so the picture grows by one pixel and loses its drawing.
  f.Picture1.Move(0, 0, 1515, 765);
  EXPECT_EQ(f.Picture1.ScaleWidth(), 101.0f);
  EXPECT_EQ(f.Picture1.Point(3, 3), kWhite);
}

// A window of 4800 by 3600 twips whose top-left button stands at (120, 240)
// and whose framed button reaches to (right, bottom).
class SizedForm : public Form {
 public:
  SizedForm(float right, float bottom) : Form("SizedForm") {
    Design("寸法", 0, 0, 4800, 3600);
    Corner.Place(120, 240, 600, 300);
    Frame1.Place(1000, 1000, right - 1000, bottom - 1000);
    Inner.SetContainer(&Frame1);
    // Inner is placed relative to Frame1, which starts at 1000: its right edge is 1000 + (right -
    // 1500) + 500 = right.
    Inner.Place(right - 1500, bottom - 1300, 500, 300);
    EndDesign();
  }
  CommandButton Corner{*this, "Corner"};
  Frame Frame1{*this, "Frame1"};
  CommandButton Inner{*this, "Inner"};
};

TEST_F(FormsTest, AWindowIsNeverSmallerThanItsControlsNeed) {
  // The borders take 120 by 450 twips, leaving 4680 by 3150 inside. An extent of 3000 fits; 4750
  // does not, but fits 4800 taken as the inside; 5000 exceeds that too and gets Corner's left and
  // top distances added, 5120 by 4140.
  struct Case {
    float right, bottom;              // the controls' extent
    float scaleWidth, scaleHeight;    // the window's inside
  } const cases[] = {
      {3000, 2000, 4800 - 120, 3600 - 450},  // the size holds them: it is the outer size
      {4750, 3500, 4800, 3600},              // it would cut them off: it is the inside
      {5000, 3900, 5000 + 120, 3900 + 240},  // even that is too small: the corner's margins
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.right << " x " << c.bottom);
    SizedForm f(c.right, c.bottom);
    EXPECT_EQ(f.ScaleWidth(), c.scaleWidth);
    EXPECT_EQ(f.ScaleHeight(), c.scaleHeight);
    // The size is changed first so that Unload has something to restore.
    f.Move(0, 0, 1000, 1000);
    f.Unload();  // the fitted size is the design size
    EXPECT_EQ(f.ScaleWidth(), c.scaleWidth);
  }
}

class TreeForm : public Form {
 public:
  TreeForm() : Form("TreeForm") { EndDesign(); }
  TreeView Tree{*this, "TreeView1"};
};

TEST_F(FormsTest, TreeIndicesStayDenseAfterRemovingASubtree) {
  TreeForm f;
  TreeView& t = f.Tree;
  t.AddRoot("NODE", "NodeB");        // 1
  t.AddChild(1, "", "a");            // 2
  t.AddChild(2, "", "a1");           // 3
  t.AddChild(2, "", "a2");           // 4
  t.AddChild(1, "", "b");            // 5
  EXPECT_EQ(t.Item(1).Children(), 2);
  // Next gives the following sibling, so it passes over the children 3 and 4.
  EXPECT_EQ(t.Item(2).Next()->Index(), 5);
  EXPECT_EQ(t.Item(2).Child()->Text(), "a1");
  // Nodes 3 and 4 go with their parent, and "b" moves from index 5 to 2.
  t.Remove(2);
  EXPECT_EQ(t.Count(), 2);
  EXPECT_EQ(t.Item(2).Text(), "b");
  EXPECT_EQ(t.Item(2).Index(), 2);
  EXPECT_EQ(t.ItemByKey("NODE").Index(), 1);
  EXPECT_EQ(t.Item(1).Children(), 1);
  EXPECT_EQ(t.Item(2).Next(), nullptr);
  EXPECT_EQ(t.Item(2).Previous(), nullptr);
  t.AddRoot("", "second root");  // 3
  EXPECT_EQ(t.Item(1).Next()->Index(), 3);
  EXPECT_EQ(t.Item(3).Previous()->Index(), 1);
  t.Remove(3);
  EXPECT_THROW(t.AddChild(9, "", "x"), RuntimeError);  // a bad parent adds nothing
  EXPECT_EQ(t.Count(), 2);
  int16_t clicked = 0;
  t.NodeClick = [&](TreeNode& n) { clicked = n.Index(); };
  testing::ClickNode(t, 2);
  EXPECT_EQ(clicked, 2);
}

// A press holds the mouse until its release; a window that goes away in
// between lets go of it, and the next press and release are the user's own.
TEST_F(FormsTest, AWindowGoneBetweenPressAndReleaseLetsGoOfTheMouse) {
  SampleForm kept;
  int releases = 0;
  kept.Picture1.MouseUp = [&](int16_t, int16_t, float, float) { ++releases; };
  kept.Show();
  {
    // The inner block destroys this form while the button is still down; kept is declared outside
    // so that it survives to receive the release.
    auto gone = std::make_unique<SampleForm>();
    gone->Show();
    testing::MouseDown(gone->Picture1, 1, 0, 5, 5);
    EXPECT_EQ(MouseCapture(), &gone->Picture1);
  }
  EXPECT_EQ(MouseCapture(), nullptr);
  testing::MouseUp(kept.Picture1, 1, 0, 5, 5);
  EXPECT_EQ(releases, 1);
}

}  // namespace
}  // namespace selkirn::platform
