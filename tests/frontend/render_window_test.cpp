// The render window as a real window: a reference scene rendered by 実行
// fills its picture, every control lies inside the window, and a picture of
// it is saved to look at.
#include <gtest/gtest.h>

#include "program_window_fixture.h"
#include "render/form4.h"
#include "render/frame_settings.h"
#include "render_scene.h"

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

}  // namespace
}  // namespace selkirn
