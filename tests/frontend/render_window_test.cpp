// The render window as a real window: a reference scene rendered by 実行
// fills its picture, every control lies inside the window, and a picture of
// it is saved to look at.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <thread>

#include "program_window_fixture.h"
#include "render/form4.h"
#include "render/frame_settings.h"
#include "render_scene.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"

namespace selkirn {
namespace {

using RenderWindow = testing_support::ProgramWindowTest;

TEST_F(RenderWindow, TheSceneFillsThePictureAndEveryControlFits) {
  testing_support::BuildRenderScene();
  frontEnd_.RunUserAction([] { Form4.Show(); });
  frontEnd_.RunUserAction([] { Form4.Command1.Click(); });
  EXPECT_EQ(Form4.Text2.Text(), "全体レンダリング終了");
  Look(Form4, "render_form4.png");
  frontEnd_.RunUserAction([] { Form4.Command3.Click(); });
  Look(Form6, "render_form6.png");
  frontEnd_.RunUserAction([] { Form4.Command9.Click(); });
  Look(Form34, "render_form34.png");
}

// While 実行 works the other windows show disabled and ignore a real click,
// and in the render window only 中止 and 一時停止 stay enabled.
TEST_F(RenderWindow, WhileItRendersOnlyTheStopButtonsShowEnabled) {
  testing_support::BuildRenderScene();
  frontEnd_.RunUserAction([] {
    Form4.Show();
    TreeViewForm.Show();
  });
  frontEnd_.Sync();
  QWidget* main = frontEnd_.WindowFor(Form1);
  QWidget* tree = frontEnd_.WindowFor(TreeViewForm);
  ASSERT_TRUE(main && tree);
  const float rowsBefore = RowCount;
  bool looked = false;
  QTimer::singleShot(0, [&] {  // runs inside the run's first hand-back
    looked = true;
    EXPECT_FALSE(main->isEnabled());
    EXPECT_FALSE(tree->isEnabled());
    EXPECT_TRUE(frontEnd_.WindowFor(Form4)->isEnabled());
    EXPECT_FALSE(frontEnd_.WidgetFor(Form4.Command1)->isEnabled());
    EXPECT_FALSE(frontEnd_.WidgetFor(Form4.Command7)->isEnabled());
    EXPECT_TRUE(frontEnd_.WidgetFor(Form4.Command8)->isEnabled());
    EXPECT_TRUE(frontEnd_.WidgetFor(Form4.Command15)->isEnabled());
    QTest::mouseClick(frontEnd_.WidgetFor(Form1.Command40), Qt::LeftButton);  // 閉線
    QTest::mouseClick(frontEnd_.WidgetFor(TreeViewForm.Command7), Qt::LeftButton);  // 次に追加
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the first hand-back reaches the desktop
  frontEnd_.RunUserAction([] { Form4.Command1.Click(); });
  EXPECT_TRUE(looked);
  EXPECT_EQ(RowCount, rowsBefore);
  EXPECT_EQ(Form4.Text2.Text(), "全体レンダリング終了");
  frontEnd_.Sync();
  EXPECT_TRUE(main->isEnabled());
  EXPECT_TRUE(tree->isEnabled());
  EXPECT_TRUE(frontEnd_.WidgetFor(Form4.Command1)->isEnabled());
}

}  // namespace
}  // namespace selkirn
