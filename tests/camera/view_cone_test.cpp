// The camera symbol in the three views: its two families, the camera
// commands, the light command.
#include <gtest/gtest.h>

#include <vector>

#include "camera/view_cone.h"
#include "camera/view_cone_edit.h"
#include "views/document_defaults.h"
#include "model/state.h"
#include "model/tables.h"
#include "model_start.h"
#include "picture_pixels.h"
#include "platform/controls.h"
#include "platform/testing.h"
#include "interaction/palettes.h"
#include "user_clicks.h"
#include "views/form1.h"
#include "views/redraw.h"
#include "views/view_mapping.h"

namespace selkirn {
namespace {

namespace drv = platform::testing;

// Pins down where the camera symbol lands in the top, front and side views, and what the camera,
// colour, rotation and light commands leave in the global state. SetUp gives document defaults
// without pan; a test then sets globals, calls a draw member or clicks a control, and reads back
// globals, screen tables or pixels. Eye-fixed members work out the look-at point from the eye and
// angles; look-at-fixed ones work out the eye from that point and the angle copies, and need
// LookAtLayout first. Drawing the same state twice takes the symbol away, so the number of calls
// matters.
class ViewConeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartProgramForTest("camera");
    InitDocumentDefaults();
    // With no pan, and a zoom of 1, an offset from a view's centre equals a model coordinate,
    // which the expected screen values rely on.
    ViewPanX = ViewPanY = ViewPanZ = 0;
    RedrawOrthoViews();
  }
  // Picture1 to Picture3 are the top, front and side views; comparing whole pictures lets a single
  // pixel left over fail a test.
  static std::vector<std::vector<uint32_t>> Views() {
    return {Form1.Picture1.Pixels(), Form1.Picture2.Pixels(), Form1.Picture3.Pixels()};
  }
  // Entry k of a view's screen table relative to that view's centre.
  static void ExpectScreen(const platform::Table<ScreenPoint, 4>& t, const ViewDescriptor& v, int k, float x,
                           float y) {
    // Taking the centre off keeps the expected values free of the picture size. The tolerance fits
    // expectations written to two decimals.
    EXPECT_NEAR(t(k).X - v.centreX, x, 0.01) << "entry " << k;
    EXPECT_NEAR(t(k).Y - v.centreY, y, 0.01) << "entry " << k;
  }
  // The look-at layout from the current length and base.
  static void LookAtLayout() {
    // Here the base centre, entry 3, is the origin and the apex, entry 1, lies a full length up Z,
    // with entry 2 halfway: a length of 300 gives Z 300, 150 and 0. Entries 4 to 7 go round the
    // base corners at half the width and height.
    const float f = float(ProjectionDistance), w = float(ConeWidth) / 2, h = float(ConeHeight) / 2;
    const Point3 layout[] = {{0, 0, f}, {0, 0, f / 2}, {0, 0, 0}, {-w, h, 0}, {w, h, 0}, {w, -h, 0}, {-w, -h, 0}};
    for (int k = 1; k <= 7; ++k) ViewCone(k) = layout[k - 1];
  }
};

TEST_F(ViewConeTest, TheDefaultCameraWithItsEyeFixed) {
  DrawViewConeEyeFixedTop();
  // 300 along the view's axis: (-sin 1, cos 1 sin -40, -cos 1 cos -40).
  EXPECT_NEAR(LookAtX, -5.24, 0.005);
  // From the eye at (0, 120, 160): Y is 120 - 192.81 = -72.81, and Z is 160 - 229.78 = -69.78.
  EXPECT_NEAR(LookAtY, -72.81, 0.005);
  EXPECT_NEAR(LookAtZ, -69.78, 0.005);
  ExpectScreen(ConeScreenTop, TopView(), 1, 0, 160);
  // Entry 2 is the midpoint of eye and look-at point: Z (160 - 69.78) / 2 = 45.11. The top view
  // shows (X, Z), the front (X, -Y) and the side (-Z, -Y), which gives the signs below.
  ExpectScreen(ConeScreenTop, TopView(), 2, -2.62, 45.11);
  ExpectScreen(ConeScreenTop, TopView(), 3, -5.24, -69.78);
  ExpectScreen(ConeScreenFront, FrontView(), 1, 0, -120);
  ExpectScreen(ConeScreenFront, FrontView(), 2, -2.62, -23.60);
  ExpectScreen(ConeScreenFront, FrontView(), 3, -5.24, 72.81);
  ExpectScreen(ConeScreenSide, SideView(), 1, -160, -120);
  ExpectScreen(ConeScreenSide, SideView(), 2, -45.11, -23.60);
  ExpectScreen(ConeScreenSide, SideView(), 3, 69.78, 72.81);
  // The angles in step come out unchanged; the copies take them.
  EXPECT_EQ(CameraAngle1, -40);
  EXPECT_EQ(CameraAngle2, 1);
  EXPECT_EQ(CameraAngleCopy1, -40);
}

TEST_F(ViewConeTest, TheSymbolsZoomScalesTheDrawingButNotTheLookAtPoint) {
  // The scale applies on the way to the screen only: the eye's Z of 160 lands at 320, while
  // LookAtZ stays in model units.
  ConeSymbolScale = 2;
  DrawViewConeEyeFixedTop();
  EXPECT_NEAR(LookAtZ, -69.78, 0.005);
  ExpectScreen(ConeScreenTop, TopView(), 1, 0, 320);
  ExpectScreen(ConeScreenTop, TopView(), 3, -10.47, -139.56);
}

TEST_F(ViewConeTest, EveryMemberErasesItsOwnDrawingAndSetsTheThirdAngleByItsView) {
  struct Case {
    const char* member;
    void (*draw)();
    bool targetFixed;
    float third;  // CameraAngleCopy3 (eye fixed) or CameraAngle3 and ViewAngleZ (look-at fixed)
  } const cases[] = {
      {"eye top", DrawViewConeEyeFixedTop, false, -10},
      {"eye front", DrawViewConeEyeFixedFront, false, 10},
      {"eye side", DrawViewConeEyeFixedSide, false, -10},
      {"target top", DrawViewConeTargetFixedTop, true, -10},
      {"target front", DrawViewConeTargetFixedFront, true, 10},
      {"target side", DrawViewConeTargetFixedSide, true, -10},
  };
  // Taken once for all cases: each case must end on these pixels, or the next one starts from a
  // dirty picture.
  const auto before = Views();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    // A draw may flip the sign of the third angle, so 10 is set again before the second call too;
    // otherwise that call would start from the first one's -10. The front members are expected to
    // leave +10.
    CameraAngle3 = ViewAngleZ = CameraAngleCopy3 = 10;
    if (c.targetFixed) LookAtLayout();
    c.draw();
    EXPECT_NE(Views(), before);
    EXPECT_EQ(c.targetFixed ? CameraAngle3 : CameraAngleCopy3, c.third);
    if (c.targetFixed) { EXPECT_EQ(ViewAngleZ, c.third); }
    // The same state again: the second call restores every pixel.
    CameraAngle3 = ViewAngleZ = CameraAngleCopy3 = 10;
    c.draw();
    EXPECT_EQ(Views(), before);
  }
}

TEST_F(ViewConeTest, TheLookAtFixedSymbolStandsOnTheLookAtPoint) {
  // The copies are the input of this family: CameraAngle1 starts at -40 from the defaults and must
  // come out as the 0 set here.
  CameraAngleCopy1 = CameraAngleCopy2 = CameraAngleCopy3 = 0;
  LookAtX = LookAtY = LookAtZ = 0;
  LookAtLayout();
  DrawViewConeTargetFixedTop();
  EXPECT_EQ(EyeX, 0);
  EXPECT_EQ(EyeY, 0);
  EXPECT_EQ(EyeZ, 300);
  EXPECT_EQ(CameraAngle1, 0);
  EXPECT_EQ(ViewAngleY, 0);
  ExpectScreen(ConeScreenTop, TopView(), 3, 0, 0);
  ExpectScreen(ConeScreenTop, TopView(), 2, 0, 150);
  ExpectScreen(ConeScreenTop, TopView(), 1, 0, 300);
  // With all angles 0 the axis runs along Z, which the front view looks along, so apex, midpoint
  // and base centre fall on one point.
  for (int k : {1, 2, 3}) ExpectScreen(ConeScreenFront, FrontView(), k, 0, 0);
  ExpectScreen(ConeScreenSide, SideView(), 2, -150, 0);
  ExpectScreen(ConeScreenSide, SideView(), 1, -300, 0);
}

TEST_F(ViewConeTest, TheTwoFamiliesHandTheCameraOnToEachOther) {
  // The look-at point and angle copies left by this call are what the look-at-fixed member starts
  // from, so the round trip must bring back the default eye (0, 120, 160), up to float rounding.
  DrawViewConeEyeFixedTop();  // look-at point from the default eye
  DrawViewConeEyeFixedTop();
  LookAtLayout();
  DrawViewConeTargetFixedTop();
  EXPECT_NEAR(EyeX, 0, 1e-3);
  EXPECT_NEAR(EyeY, 120, 1e-3);
  EXPECT_NEAR(EyeZ, 160, 1e-3);
}

TEST_F(ViewConeTest, TheCameraButtonShowsAndHidesTheSymbol) {
  const auto before = Views();
  // Cleared so that the value checked at the end can only come from the button presses.
  ProjectionZoom = 0;
  drv::Click(Form1.Command61);
  EXPECT_EQ(EditMode, ModeEditCamera);
  EXPECT_EQ(ConeShown, 1);
  EXPECT_EQ(Form1.Text13.Text(), "カメラ位置表示変更（視野コーン）");
  EXPECT_NE(Views(), before);
  drv::Click(Form1.Command61);
  EXPECT_EQ(ConeShown, 0);
  EXPECT_EQ(EditMode, 0);
  EXPECT_EQ(Views(), before);
  // The view angle is the camera angle negated: -40 becomes 40.
  EXPECT_EQ(ViewAngleX, 40);
  EXPECT_EQ(ProjectionZoom, Form1.Picture3.ScaleHeight() / ConeHeight);
}

// A zoom draws the views afresh, symbol and all: the next カメラ press
// shows the symbol at the new zoom, and the one after ends the mode with
// the views as the model draws them.
TEST_F(ViewConeTest, TheCameraPressAfterAZoomShowsTheSymbol) {
  const struct {
    const char* zoom;
    void (*run)();
  } zooms[] = {{"拡大 box", [] {
                  drv::Click(Form1.Command50);
                  drv::Drag(Form1.Picture1, 1, 0, 100, 100, 200, 150);
                }},
               {"倍率", [] {
                  Form38.Show();
                  drv::AnswerInputBox("2");
                  drv::Click(Form38.Command2);
                }}};
  for (const auto& z : zooms) {
    SCOPED_TRACE(z.zoom);
    drv::Click(Form1.Command61);
    ASSERT_EQ(ConeShown, 1);
    z.run();
    // Taken after the zoom, since it changes the picture; this is the state without the symbol
    // that the last press must return to.
    const auto fresh = Views();
    drv::Click(Form1.Command61);
    EXPECT_EQ(EditMode, ModeEditCamera);
    EXPECT_EQ(ConeShown, 1);
    EXPECT_FLOAT_EQ(ConeSymbolScale, ViewZoom);
    EXPECT_NE(Views(), fresh);  // the symbol stands on them
    drv::Click(Form1.Command61);
    EXPECT_EQ(EditMode, ModeIdle);
    EXPECT_EQ(ConeShown, 0);
    EXPECT_EQ(Views(), fresh);
    // Puts the zoom back so that the second case does not start from the first one's.
    ViewZoom = 1;
    RedrawFourViews();
  }
}

TEST_F(ViewConeTest, TheResetRestoresTheDefaultCameraAndKeepsTheLookAtPoint) {
  // Spoils values from each group the command restores; the look-at X of 42 is set apart as the
  // one that must survive.
  CameraAngle1 = 5, ViewAngleX = 7, EyeY = 3, ProjectionDistance = 10, ConeWidth = 2;
  LookAtX = 42;
  drv::Click(Form1.Command35);
  EXPECT_EQ(CameraAngle1, -40);
  EXPECT_EQ(CameraAngleCopy2, 1);
  EXPECT_EQ(ViewAngleX, 40);
  EXPECT_EQ(ViewAngleY, -1);
  EXPECT_EQ(EyeY, 120);
  EXPECT_EQ(ProjectionDistance, 300);
  // Compared exactly: the default cone has its first corner at -69.9, not at the -70 half width of
  // the last corner.
  EXPECT_EQ(ViewCone(4).X, -69.9f);
  EXPECT_EQ(ViewCone(7).X, -70);
  EXPECT_EQ(ConePicHeight, Form1.Picture3.ScaleHeight());
  EXPECT_EQ(LookAtX, 42);
}

TEST_F(ViewConeTest, TheBoundsRunOverTheEyePlusEveryPlacedPoint) {
  DrawViewConeEyeFixedTop();
  ComputeViewConeBounds();
  EXPECT_EQ(ConeExtentMaxY, 120);  // the eye itself: point 1 is the apex at the origin
  EXPECT_EQ(ConeExtentMaxZ, 160);
  // Strictly less, because the tilted base has corners beyond its centre, the look-at point;
  // bounds over the axis alone would fail here.
  EXPECT_LT(ConeExtentMinZ, LookAtZ);
}

TEST_F(ViewConeTest, TheSurfaceColourGoesToTheCurrentNodeOnly) {
  const int32_t group = testing_support::AppendTestRow("g", 2, TypeGroup, KindPointSet, {});
  const int32_t member = testing_support::AppendTestRow("m", 3, TypeMember, KindClosedPolygon, {{0, 0, 0}});
  struct Case {
    int32_t row;
    bool cancel;
    float red;
  } const cases[] = {{group, false, 128}, {member, false, 0}, {group, true, 128}};
  // The cases share their rows, so order matters: the cancelled dialog must leave the 128 the
  // first case gave the group. The member row, though current, keeps its 0.
  for (const Case& c : cases) {
    CurrentNode = float(c.row);
    if (c.cancel) drv::CancelColor();
    else drv::AnswerColor(platform::RGB(128, 255, 0));
    drv::Click(Form1.mnuToolItem(4));
    EXPECT_EQ(ElementTable(c.row).Colour.R, c.red);
    if (c.red != 0) { EXPECT_EQ(ElementTable(c.row).Colour.G, 255); }
  }
}

TEST_F(ViewConeTest, TheRotationDisplayDrawsEveryShownRowUpToTheLast) {
  const int32_t hidden = testing_support::AppendTestRow("h", 2, TypeElement, KindClosedPolygon,
                                                        {{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}});
  ElementTable(hidden).DisplayState = DisplayHidden;
  auto drawn = [] {
    // Counts the pixels of the perspective picture that are not white, so 0 means nothing was
    // drawn.
    int n = 0;
    for (uint32_t px : Form1.Picture4.Pixels()) n += px != platform::ToPixel(platform::RGB(255, 255, 255));
    return n;
  };
  drv::Click(Form1.mnuToolItem(7));
  EXPECT_EQ(drawn(), 0);
  EXPECT_EQ(EditMode, ModeRotatePerspective);
  EXPECT_EQ(Form1.Text13.Text(), "３次元立体図（パース）の回転をマウスドラッグで行なう");
  // A shown row as the last row in use is drawn too.
  testing_support::AppendTestRow("s", 2, TypeElement, KindClosedPolygon,
                                 {{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}});
  drv::Click(Form1.mnuToolItem(7));
  EXPECT_GT(drawn(), 0);
}

TEST_F(ViewConeTest, TheLightCommandShowsTheLightAndTakesTheTypedValues) {
  ViewPanX = 10;
  LightSettings(1) = 200.0;
  // Answers are taken in the order queued: the first decides whether to go on, the next three are
  // the light's values. Text after a leading number is dropped, so "300abc" gives 300; "abc" and a
  // cancelled box give 0.
  drv::AnswerInputBox("2");  // any number but 0 goes on
  drv::AnswerInputBox("300abc");
  drv::AnswerInputBox("abc");
  drv::CancelInputBox();
  drv::Click(Form1.Command4);
  // The box shows the light with the pan added, 200 + 10, as it stood before the typed 300.
  EXPECT_EQ(Form1.Text1.Text(), "210");
  EXPECT_EQ(Form1.Text13.Text(), "光源位置の表示及び変更を行なう");
  EXPECT_EQ(LightSettings(1).ToDouble(), 300);
  EXPECT_EQ(LightSettings(2).ToDouble(), 0);
  EXPECT_EQ(LightSettings(3).ToDouble(), 0);
  // The red line runs from the panned origin towards (210, 5000) in X and Z
  // of the top view, the light unzoomed; the yellow eye line straight down.
  const float cx = TopView().centreX, cy = TopView().centreY;
  // The line goes 200 across in 5000 down, so 25 pixels down it has moved 200 * 25 / 5000 = 1
  // pixel right of the origin panned to 10.
  EXPECT_EQ(Form1.Picture1.Point(cx + 11, cy + 25), platform::RGB(255, 0, 0));
  EXPECT_EQ(Form1.Picture1.Point(cx + 10, cy + 100), platform::RGB(255, 255, 0));

  // A 0 at the first question ends the command, so the earlier 300 stays and no answer is left
  // waiting.
  drv::AnswerInputBox("0");
  drv::Click(Form1.Command4);
  EXPECT_EQ(LightSettings(1).ToDouble(), 300);
  EXPECT_EQ(drv::PendingAnswers(), 0u);
}

}  // namespace
}  // namespace selkirn
