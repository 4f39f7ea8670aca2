// The tree window's click modes as the user sees them in the real window:
// the button of the armed mode stays pressed in until the mode ends.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "model/tables.h"
#include "program_window_fixture.h"
#include "tree/tree_view_form.h"

namespace selkirn {
namespace {

using TreeWindowModes = testing_support::ProgramWindowTest;

TEST_F(TreeWindowModes, TheArmedModesButtonShowsPressedInUntilTheModeEnds) {
  frontEnd_.RunUserAction([] { TreeViewForm.Show(); });
  frontEnd_.Sync();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frontEnd_.WindowFor(TreeViewForm)));
  auto* copy = qobject_cast<QPushButton*>(frontEnd_.WidgetFor(TreeViewForm.Command1));
  auto* move = qobject_cast<QPushButton*>(frontEnd_.WidgetFor(TreeViewForm.Command2));
  auto* stop = qobject_cast<QPushButton*>(frontEnd_.WidgetFor(TreeViewForm.Command3));
  ASSERT_TRUE(copy && move && stop);
  EXPECT_FALSE(move->isChecked());

  QTest::mouseClick(move, Qt::LeftButton);  // 連続移動
  EXPECT_TRUE(move->isChecked());
  EXPECT_FALSE(copy->isChecked());
  QTest::mouseClick(move, Qt::LeftButton);  // again: the mode stays armed, and so does the button
  EXPECT_TRUE(move->isChecked());
  Look(TreeViewForm, "tree_move_armed.png");
  QTest::mouseClick(copy, Qt::LeftButton);  // 複写/貼付 takes over
  EXPECT_TRUE(copy->isChecked());
  EXPECT_FALSE(move->isChecked());
  QTest::mouseClick(stop, Qt::LeftButton);  // 中止
  EXPECT_FALSE(copy->isChecked());
  EXPECT_FALSE(move->isChecked());
  QTest::mouseClick(stop, Qt::LeftButton);
  EXPECT_FALSE(stop->isChecked());  // a button of no mode never stays in
  EXPECT_EQ(CopyPasteMode + ContinuousMoveMode, 0);
}

}  // namespace
}  // namespace selkirn
