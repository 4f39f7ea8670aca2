// The render run as a user starts it from the render window.
#include <gtest/gtest.h>

#include "render_fixture.h"
#include "render_scene.h"
#include "render/render_run.h"

namespace selkirn::testrender {
namespace {

class RenderRun : public RenderTest {};

TEST_F(RenderRun, TheSceneRendersAsOneFrame) {
  testing_support::BuildRenderScene();
  platform::testing::Click(Form4.Command1);
  EXPECT_EQ(Form4.Text2.Text(), "全体レンダリング終了");
  EXPECT_GT(Lit(), 100000);
  platform::testing::SavePng(Form4.Picture1, "/tmp/scene/render_scene.png");
}

}  // namespace
}  // namespace selkirn::testrender
