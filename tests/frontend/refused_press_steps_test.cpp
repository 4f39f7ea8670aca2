// Steps in the real window after a press that a refusal's message answered:
// the box blocks the main window, so the user lets go of the button over
// it, and Qt sends the picture no release. Each command after it is still
// one step of its own, and the template left armed does not follow the
// mouse.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <algorithm>
#include <string>
#include <vector>

#include "bezier_edit/primitive_templates.h"
#include "model/messages.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "model_start.h"
#include "platform/text.h"
#include "program_window_fixture.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"

namespace selkirn {
namespace {

// The rows by name, in order: what the tree window lists.
std::vector<std::string> RowNames() {
  std::vector<std::string> names;
  for (int32_t r = 1; r <= ToIndex(RowCount); ++r) names.push_back(platform::RTrim(ElementTable(r).Name.str()));
  return names;
}

class RefusedPressSteps : public testing_support::ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    testing_support::BuildMixedModel();
    LastUsedGridRow = float(kLastGridRow - 5);  // no cylinder fits
    Press(Form1.Command37);                     // Node: the tree window
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] { AnswerBox(); });
    poll_.start();
  }
  void TearDown() override {
    poll_.stop();
    ProgramWindowTest::TearDown();
  }

  QWidget* Widget(const platform::Control& control) {
    frontEnd_.Sync();
    return frontEnd_.WidgetFor(control);
  }
  void Press(const platform::CommandButton& button) {
    QWidget* w = Widget(button);
    ASSERT_NE(w, nullptr) << button.Name();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
  }
  void ClickNode(const std::string& name) {
    const std::vector<std::string> names = RowNames();
    const auto it = std::find(names.begin(), names.end(), name);
    ASSERT_NE(it, names.end()) << name;
    ClickNode(int16_t(it - names.begin() + 1));
  }
  void ClickNode(int16_t index) {
    auto* tree = qobject_cast<QTreeWidget*>(Widget(TreeViewForm.TreeView1));
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* item = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
      if ((*it)->data(0, Qt::UserRole).toInt() == index) item = *it;
    ASSERT_NE(item, nullptr) << index;
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
  }
  // Every box is answered OK, its text kept. A press that opened it is let
  // go of first, through the window system, which drops it for the
  // blocked window as it drops the user's.
  void AnswerBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    asked_.push_back(box->text().toStdString());
    if (held_) {
      QWindow* window = held_->window()->windowHandle();
      QTest::mouseRelease(window, Qt::RightButton, {}, held_->mapTo(held_->window(), held_->rect().center()));
      held_ = nullptr;
    }
    for (QAbstractButton* b : box->buttons())
      if (b->text() == QStringLiteral("OK")) b->click();
  }
  // A right press in the middle of the picture, its release made while
  // the box it opened is up.
  void RightPressAnsweredByBox(QWidget* picture) {
    held_ = picture;
    QTest::mousePress(picture, Qt::RightButton, {}, picture->rect().center());
    held_ = nullptr;
  }
  // 柱体, a click in the top view and the right click that finds no room.
  void RefuseCylinder() {
    QWidget* top = Widget(Form1.Picture1);
    ASSERT_NE(top, nullptr);
    Press(Form1.Command48);  // 柱体
    QTest::mouseClick(top, Qt::LeftButton, {}, top->rect().center());
    RightPressAnsweredByBox(top);
    ASSERT_EQ(asked_, std::vector<std::string>{msg::kGridFull});
    asked_.clear();
  }
  void Back() { Press(Form1.Command42); }     // Redo
  void Forward() { Press(Form1.Command41); }  // Undo

  QTimer poll_;
  QWidget* held_ = nullptr;
  std::vector<std::string> asked_;
};

// 柱体 on a nearly full grid, refused by its right click; then 中止, 次に追加
// and 削除, each one step back and forward, and no step more.
TEST_F(RefusedPressSteps, EachCommandAfterARefusedCylinderIsOneStep) {
  const std::vector<std::string> start = RowNames();
  RefuseCylinder();
  EXPECT_EQ(RowNames(), start);
  QWidget* top = Widget(Form1.Picture1);

  // The template stays for another try, but only a held button drags it.
  const Point3 centre = PrimitiveTemplate(0, 0);
  QTest::mouseMove(top, top->rect().center() + QPoint(40, 30));
  EXPECT_EQ(PrimitiveTemplate(0, 0).X, centre.X);
  EXPECT_EQ(PrimitiveTemplate(0, 0).Z, centre.Z);

  Press(Form1.Command49);  // 中止
  ClickNode("line");
  Press(TreeViewForm.Command7);  // 次に追加
  const std::vector<std::string> added = RowNames();
  ASSERT_EQ(added.size(), start.size() + 1);
  ClickNode("poly");
  Press(TreeViewForm.Command6);  // 削除
  const std::vector<std::string> deleted = RowNames();
  ASSERT_EQ(deleted.size(), start.size());

  Back();
  EXPECT_EQ(RowNames(), added);
  Back();
  EXPECT_EQ(RowNames(), start);
  Back();
  EXPECT_EQ(asked_, std::vector<std::string>{"これ以上戻れません"});
  Forward();
  EXPECT_EQ(RowNames(), added);
  Forward();
  EXPECT_EQ(RowNames(), deleted);
}

// After the refused cylinder, 連続移動 moves a node, then cuts the grid
// solid and refuses to put it under the Bezier solid, putting it back: the
// node added, the move and a 削除 are a step each, the refused move none.
TEST_F(RefusedPressSteps, AMoveAndARefusedPasteAfterARefusedCylinderAreStepsOfTheirOwn) {
  const std::vector<std::string> start = RowNames();
  RefuseCylinder();
  Press(Form1.Command49);  // 中止
  ClickNode("line");
  Press(TreeViewForm.Command7);  // 次に追加
  const std::vector<std::string> added = RowNames();
  Press(TreeViewForm.Command2);  // 連続移動
  ClickNode("poly");             // the cut
  ClickNode("line");             // its paste at the line
  const std::vector<std::string> moved = RowNames();
  ASSERT_NE(moved, added);
  ClickNode("立体");
  ClickNode("ベジェ立体");
  EXPECT_EQ(asked_, std::vector<std::string>{msg::kNotAsChild});
  EXPECT_EQ(RowNames(), moved);
  asked_.clear();
  Press(TreeViewForm.Command3);  // 中止 of 連続移動
  ClickNode("line");
  Press(TreeViewForm.Command6);  // 削除
  ASSERT_NE(RowNames(), moved);

  Back();
  EXPECT_EQ(RowNames(), moved);
  Back();
  EXPECT_EQ(RowNames(), added);
  Back();
  EXPECT_EQ(RowNames(), start);
  EXPECT_EQ(asked_, std::vector<std::string>{});
}

// After the refusal the history still holds the last 20 commands, one step
// each: 21 presses of 次に追加 step back 20 times, one node at a time.
TEST_F(RefusedPressSteps, TheHistoryKeepsTwentyCommandsAfterARefusal) {
  RefuseCylinder();
  Press(Form1.Command49);  // 中止
  ClickNode("line");
  const size_t first = RowNames().size() + 1;
  for (int i = 0; i < 21; ++i) Press(TreeViewForm.Command7);  // 次に追加
  ASSERT_EQ(RowNames().size(), first + 20);
  for (int i = 1; i <= 20; ++i) {
    Back();
    EXPECT_EQ(RowNames().size(), first + 20 - size_t(i)) << "step " << i;
  }
  Back();
  EXPECT_EQ(asked_, std::vector<std::string>{"これ以上戻れません"});
  EXPECT_EQ(RowNames().size(), first);
}

}  // namespace
}  // namespace selkirn
