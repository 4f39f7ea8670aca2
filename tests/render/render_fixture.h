// The fixture of the renderer tests: a started program whose render picture
// is black and whose depth area is cleared, a plain camera (eye at the
// origin looking down -Z, so camera depth = -Z; F = 300, K = 1), and pixel
// helpers for Form4.Picture1.
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "model/tables.h"
#include "model_start.h"
#include "picture_pixels.h"
#include "platform/testing.h"
#include "render/depth_buffer.h"
#include "render/form4.h"
#include "render/render_tables.h"
#include "views/persp_rotation.h"

namespace selkirn::testrender {

using testing_support::CountColour;

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartProgramForTest("render");
    EyeX = EyeY = EyeZ = 0;
    ViewAngleX = ViewAngleY = ViewAngleZ = 0;
    ObjectRotationX = ObjectRotationY = ObjectRotationZ = 0;
    ProjectionDistance = 300;
    ProjectionZoom = 1;
    RenderScale = 1;
    WorldScale = 1;
    DepthTestOn = 1;
    Form4.Picture1.Cls();
    ClearDepthArea();
    SetPerspCentreFromRenderPicture();
  }
  static void ClearDepthArea() {
    for (int x = 1; x <= 917; ++x)
      for (int y = 1; y <= 517; ++y) DepthBuffer(x, y) = kDepthFar;
  }
  static platform::Color At(int x, int y) { return Form4.Picture1.Point(float(x), float(y)); }
  // Pixels of the render picture that are not black.
  static int Lit() { return int(Form4.Picture1.Pixels().size()) - CountColour(Form4.Picture1, platform::kBlack); }
  // The light along +Z (towards the eye), through the settings the drivers read.
  static void LightFromEye() {
    LightSettings(1) = 0.0, LightSettings(2) = 0.0, LightSettings(3) = 1000.0;
    LightSettings(7) = 0.0, LightSettings(8) = 0.0, LightSettings(9) = 0.0;
    PrepareLightDirection();
  }
};

}  // namespace selkirn::testrender
