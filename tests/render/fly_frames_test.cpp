// Fly-through frames as the user renders them: a quarter circle flown round a
// table, the frames saved by the render window, and markers found in the
// saved pictures. A camera told to look at a point has it in the middle of
// every frame, with the vertical through it drawn vertical, up.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "camera/fly_path.h"
#include "model/tables.h"
#include "platform/image.h"
#include "platform/testing.h"
#include "render/frame_files.h"
#include "render/frame_settings.h"
#include "render/render_run_flags.h"
#include "picture_pixels.h"
#include "render_fixture.h"
#include "render_scene.h"
#include "views/persp_projection.h"

namespace selkirn::testrender {
namespace {

namespace drv = platform::testing;
using testing_support::AppendGridSolid;
using testing_support::AppendSceneRow;

using Spot = testing_support::PixelSpot;

class FlyFrames : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    testing_support::UsePlainRenderCamera();
    // A table at the origin, a red marker above it and a blue one 30 higher.
    AppendGridSolid({0, 0, 0}, {150, 150, 150}, 40, 20, 5, 16);
    red_ = AppendGridSolid({0, 40, 0}, {255, 0, 0}, 4, 4, 5, 12);
    blue_ = AppendGridSolid({0, 70, 0}, {0, 0, 255}, 4, 4, 5, 12);
  }
  // The user's path: a four-point open line, a quarter circle of radius 120
  // about the table from +Z to +X, at height 99.5 or falling from there.
  void Line(float lastHeight) {
    line_ = AppendSceneRow("path", 2, TypeElement, KindOpenLine, 4);
    const float r = 120, k = 0.5523f * r, fall = (99.5f - lastHeight) / 3;
    PointTable(line_, 1) = {0, 99.5f, r};
    PointTable(line_, 2) = {k, 99.5f - fall, r};
    PointTable(line_, 3) = {r, 99.5f - 2 * fall, k};
    PointTable(line_, 4) = {r, lastHeight, 0};
  }
  // フライスルー設定 with 5 divisions, looking along the path or at the point.
  void SetUpFlyThrough(bool atPoint, Point3 point) const {
    SelectedRow = line_;
    Form33.Show();
    drv::Type(Form33.Text1, "5");
    drv::Click(atPoint ? Form33.Option2 : Form33.Option1);
    drv::Type(Form33.Text2, platform::SingleToText(point.X));
    drv::Type(Form33.Text3, platform::SingleToText(point.Y));
    drv::Type(Form33.Text4, platform::SingleToText(point.Z));
    drv::Click(Form33.Command1);
    ASSERT_EQ(FlyPathReady, 1);
  }
  // 保存設定 for frames first..last (0, 0: the whole path), then 実行.
  static void RenderFrames(int first, int last) {
    Form6.Show();
    drv::Type(Form6.Text2, "fly");
    drv::Type(Form6.Text5, std::to_string(first));
    drv::Type(Form6.Text6, std::to_string(last));
    drv::Click(Form6.Command1);
    ASSERT_EQ(ContinuousSaveOn, 1);
    drv::Click(Form4.Command1);
  }
  // The centre of a marker's pixels in a saved frame, relative to the
  // picture's middle; its colour is the channel that stands out, its shaded
  // side too (a centre of the lit side alone would lean towards the light).
  static Spot Find(const platform::Image& frame, int channel) {
    return testing_support::SpotOf(frame.Pixels, frame.Width, PerspCentreX, PerspCentreY, [channel](uint32_t p) {
      const int c[3] = {int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)};
      bool marker = c[channel] > 8;
      for (int o = 0; o < 3; ++o) marker = marker && (o == channel || c[o] * 2 < c[channel]);
      return marker;
    });
  }
  static platform::Image Frame(int frame) {
    return platform::LoadPicture(std::string(kFrameFolder) + "fly" + FrameNumberText(frame) + ".BMP");
  }
  // The red marker in the middle within a few pixels, the blue one straight
  // above it.
  static void ExpectMarkersCentredUpright(int frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    const platform::Image picture = Frame(frame);
    const Spot red = Find(picture, 0), blue = Find(picture, 2);
    ASSERT_GT(red.pixels, 20);
    ASSERT_GT(blue.pixels, 20);
    EXPECT_NEAR(red.x, 0, 2.5);
    EXPECT_NEAR(red.y, 0, 2.5);
    EXPECT_NEAR(blue.x, red.x, 2.5);
    EXPECT_LT(blue.y, red.y - 20);
  }
  int32_t red_ = 0, blue_ = 0, line_ = 0;
};

TEST_F(FlyFrames, EveryFrameHasTheFixedPointInTheMiddleUpright) {
  Line(99.5f);
  SetUpFlyThrough(true, {0, 40, 0});
  RenderFrames(0, 0);
  for (const auto& m : drv::Messages()) ADD_FAILURE() << m;
  for (int frame = 1; frame <= 4; ++frame) ExpectMarkersCentredUpright(frame);
}

// Along the path each frame looks two samples ahead: a marker placed there
// (and one 30 above it) is rendered with that frame alone. The level path
// turns the camera about the vertical only; the falling one tilts it too.
TEST_F(FlyFrames, AlongThePathEachFrameHasTheSampleItLooksAtInTheMiddle) {
  for (float lastHeight : {99.5f, 40.0f}) {
    SCOPED_TRACE("last height " + std::to_string(lastHeight));
    Line(lastHeight);
    SetUpFlyThrough(false, {0, 0, 0});
    for (int frame = 1; frame <= 4; ++frame) {
      const Point3 ahead = FlyPath(frame + 2);
      ElementTable(red_).Position = ahead;
      ElementTable(blue_).Position = {ahead.X, ahead.Y + 30, ahead.Z};
      Form4.Picture1.Cls();
      ClearDepthArea();
      RenderFrames(frame, frame);
      ExpectMarkersCentredUpright(frame);
    }
  }
  for (const auto& m : drv::Messages()) ADD_FAILURE() << m;
}

}  // namespace
}  // namespace selkirn::testrender
