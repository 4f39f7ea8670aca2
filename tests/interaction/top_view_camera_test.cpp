// Editing the camera through its symbol in the top view (mode 15).
#include "camera/view_cone.h"
#include "camera/view_cone_edit.h"
#include "interaction/top_view_blocks.h"
#include "top_view_fixture.h"

namespace selkirn::testtopview {
namespace {

TEST(CameraAngles, TheScreenBearingTurnsCounterClockwiseFromUp) {
  struct Case {
    double ux, uy, bearing;
  } const cases[] = {
      {0, -1, 0}, {-1, 0, 90}, {0, 1, 180}, {1, 0, 270},
      {-1, -1, 45}, {-1, 1, 135}, {1, 1, 225}, {1, -1, 315}, {0, 0, 90},
  };
  for (const Case& c : cases) EXPECT_NEAR(ScreenBearing(c.ux, c.uy), c.bearing, 1e-9) << c.ux << ", " << c.uy;
  EXPECT_EQ(ScreenBearing(0, 0, 270), 270);
}

TEST(CameraAngles, AnglesBeyondAFullTurnAreRoundedAndReduced) {
  struct Case {
    float in, out;
  } const cases[] = {{361.7f, 2}, {-362.4f, -2}, {360, 360}, {-359.5f, -359.5f}, {725.5f, 6}, {1080, 0}};
  for (const Case& c : cases) EXPECT_EQ(WrapCameraAngle(c.in), c.out) << c.in;
}

class CameraDragTest : public TopViewTest {
 protected:
  void SetUp() override {
    TopViewTest::SetUp();
    EditMode = 15;
    ConeView = 1;
    ConeEditState1 = ConeEditState2 = 3;
    ShiftHeld = 0;
    ConeWidth = 140;
    ConeHeight = 100;
    CameraAngle1 = CameraAngle2 = CameraAngle3 = 0;
    ViewAngleX = ViewAngleY = ViewAngleZ = 0;
    EyeX = EyeY = EyeZ = 0;
    // The eye at the centre, the axis up the screen: middle 50 and target
    // 100 pixels above it.
    ShowEyeForm(100, 1);
    EXPECT_EQ(ConeScreenTop(1).Y, Cy);
    EXPECT_EQ(ConeScreenTop(2).Y, Cy - 50);
    EXPECT_EQ(ConeScreenTop(3).Y, Cy - 100);
  }
  // The symbol of length f in the eye form, drawn at the given scale.
  static void ShowEyeForm(double f, float scale) {
    ProjectionDistance = f;
    ConeSymbolScale = scale;
    const float z = float(-f), w = float(ConeWidth / 2), h = float(ConeHeight / 2);
    ViewCone(1) = {0, 0, 0};
    ViewCone(2) = {0, 0, z / 2};
    ViewCone(3) = {0, 0, z};
    ViewCone(4) = {-w, h, z};
    ViewCone(5) = {w, h, z};
    ViewCone(6) = {w, -h, z};
    ViewCone(7) = {-w, -h, z};
    DrawViewConeEyeFixedTop();
  }
};

// The symbol is an XOR drawing in all three views: a second drawing
// erases it, a third shows it again.
TEST_F(CameraDragTest, TheSymbolStandsInEveryViewAndASecondDrawingErasesIt) {
  EXPECT_FLOAT_EQ(LookAtZ, -100);
  platform::PictureBox* views[] = {&Form1.Picture1, &Form1.Picture2, &Form1.Picture3};
  std::vector<std::vector<uint32_t>> shown;
  for (platform::PictureBox* p : views) shown.push_back(PixelsOf(*p));
  DrawViewConeEyeFixedTop();
  for (int i = 0; i < 3; ++i) EXPECT_NE(PixelsOf(*views[i]), shown[i]) << i;  // it stood in each view
  DrawViewConeEyeFixedTop();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(PixelsOf(*views[i]), shown[i]) << i;
}

TEST_F(CameraDragTest, APressPicksTheHandleUnderIt) {
  struct Case {
    float x, y;
    int16_t state;
  } const cases[] = {
      {0, -102.9f, 3}, {0, -50, 2}, {2, 2, 1},
      {3, 0, 1},  // the eye's box is strict: 3 pixels away is beside it, the last pick stays
  };
  for (const Case& c : cases) {
    Click(1, Cx + c.x, Cy + c.y);
    EXPECT_EQ(ConeEditState1, c.state) << c.x << ", " << c.y;
    EXPECT_EQ(ConeEditState2, c.state);
  }
  ConeScreenTop(2) = {Cx + 4, Cy};  // boxes overlap: the later handle decides
  Click(1, Cx + 2, Cy);
  EXPECT_EQ(ConeEditState1, 2);
}

TEST_F(CameraDragTest, DraggingTheTargetTurnsAndStretchesAboutTheEye) {
  Press(1, Cx, Cy - 100);
  Move(Cx, Cy - 200);  // twice as far, same direction
  EXPECT_DOUBLE_EQ(ProjectionDistance, 200);
  EXPECT_DOUBLE_EQ(ConeWidth, 280);
  EXPECT_DOUBLE_EQ(ConeHeight, 200);
  EXPECT_FLOAT_EQ(CameraAngle2, 0);
  EXPECT_NEAR(ConeScreenTop(3).Y, Cy - 200, 1e-3);  // the target is drawn where it was dragged
  Move(Cx - 200, Cy);  // a quarter turn to the left
  EXPECT_FLOAT_EQ(CameraAngle2, 90);
  EXPECT_FLOAT_EQ(ViewAngleY, -90);
  EXPECT_DOUBLE_EQ(ProjectionDistance, 200);
  EXPECT_NEAR(ConeScreenTop(3).X, Cx - 200, 1e-3);
  EXPECT_NEAR(ConeScreenTop(3).Y, Cy, 1e-3);
  Move(Cx, Cy);  // onto the eye: no ratio, nothing changes
  Move(Cx, Cy - 50);
  EXPECT_DOUBLE_EQ(ProjectionDistance, 200);
  EXPECT_FLOAT_EQ(CameraAngle2, 90);
  Release(Cx, Cy - 50);
}

TEST_F(CameraDragTest, WithShiftTheBaseWidensWithinItsBounds) {
  ShiftHeld = 1;
  Press(1, Cx, Cy - 100);
  Move(Cx, Cy - 500);  // five times: the width stops at twice the length
  EXPECT_DOUBLE_EQ(ProjectionDistance, 100);
  EXPECT_DOUBLE_EQ(ConeWidth, 200);
  EXPECT_DOUBLE_EQ(ConeHeight, 500);
  Move(Cx, Cy - 5);  // a hundredth: the width stops at a fifth of the length
  EXPECT_DOUBLE_EQ(ConeWidth, 20);
  EXPECT_DOUBLE_EQ(ConeHeight, 5);
  EXPECT_FLOAT_EQ(CameraAngle2, 0);
}

TEST_F(CameraDragTest, DraggingTheMiddleMovesTheEyeBySymbolPixels) {
  DrawViewConeEyeFixedTop();  // off, and on again drawn twice as large
  EyeY = 7;
  ShowEyeForm(50, 2);
  Press(1, Cx, Cy - 50);
  Move(Cx + 10, Cy - 44);
  EXPECT_FLOAT_EQ(EyeX, 5);
  EXPECT_FLOAT_EQ(EyeZ, 3);
  EXPECT_FLOAT_EQ(EyeY, 7);
  ShiftHeld = 1;  // with Shift the middle handle does nothing
  Move(Cx + 30, Cy);
  EXPECT_FLOAT_EQ(EyeX, 5);
}

TEST_F(CameraDragTest, TheRightPressTurnsTheSymbolOff) {
  ConeShown = 1;
  CameraAngle1 = 4, ViewAngleX = -4;
  CameraAngle2 = 10, ViewAngleY = -10;
  Click(2, Cx, Cy);
  EXPECT_EQ(ConeShown, 0);
  EXPECT_EQ(EditMode, 0);
  EXPECT_FLOAT_EQ(ViewAngleX, -4);
  EXPECT_FLOAT_EQ(ViewAngleY, -10);
  EXPECT_EQ(Form1.Text13.Text(), "カメラ位置表示変更（視野コーン）");
}

}  // namespace
}  // namespace selkirn::testtopview
