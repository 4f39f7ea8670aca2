// The program's own windows, opened as the user opens them, belong to the
// main window: under a window manager a click in a view, which is how every
// palette is used, leaves them above it.
#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>
#include <utility>
#include <vector>

#include "camera/fly_path.h"
#include "interaction/palettes.h"
#include "platform/events.h"
#include "program_window_fixture.h"
#include "render/form4.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"

namespace selkirn {
namespace {

using ProgramWindowOwners = testing_support::ProgramWindowTest;

TEST_F(ProgramWindowOwners, EveryWindowOpenedFromTheMainWindowBelongsToIt) {
  frontEnd_.Sync();
  QWidget* main = frontEnd_.WindowFor(Form1);
  ASSERT_NE(main, nullptr);
  const std::vector<std::pair<platform::Form*, platform::Control*>> openers = {
      {&Form37, &Form1.Command1},         // 物体修正
      {&Form36, &Form1.Command101},       // 要素修正
      {&Form38, &Form1.Command26},        // 表示加工
      {&TreeViewForm, &Form1.Command37},  // Node
      {&Form4, &Form1.Command60},         // ﾚﾝﾀﾞｰ
      {&Form33, &Form1.mnuToolItem(6)},   // ツール → フライスルー
  };
  for (const auto& [form, command] : openers) {
    SCOPED_TRACE(form->Caption());
    frontEnd_.RunUserAction([&] { platform::UserClick(*command); });
    QWidget* window = frontEnd_.WindowFor(*form);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowHandle()->transientParent(), main->windowHandle());
  }
}

}  // namespace
}  // namespace selkirn
