// "視野直立" of the view window: the camera keeps the direction it looks in
// and its picture is made upright. A red dot on the view's axis stays in the
// middle of the perspective view and a blue dot 30 above it is drawn
// straight above it; a camera turned about one axis alone keeps its numbers.
#include <cmath>
#include <string>
#include <vector>

#include "camera/fly_path.h"
#include "camera/view_cone.h"
#include "camera/view_cone_edit.h"
#include "files/camera_block.h"
#include "geometry/rotation.h"
#include "interaction/top_view_blocks.h"
#include "interaction/top_view_state.h"
#include "views/form2.h"
#include "views/persp.h"
#include "views/persp_projection.h"
#include "views/view_fit.h"
#include "picture_pixels.h"
#include "typed_camera.h"
#include "view_fixture.h"

namespace selkirn::testviews {
namespace {

namespace drv = platform::testing;

constexpr platform::Color kRedDot = platform::RGB(255, 0, 0);
constexpr platform::Color kBlueDot = platform::RGB(0, 0, 255);

using Angles = testing_support::CameraAngles;
using testing_support::Named;

using Dot = testing_support::PixelSpot;

class UprightViewTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    red_ = AddDot(kRedDot);
    blue_ = AddDot(kBlueDot);
  }
  static int32_t AddDot(platform::Color c) {
    const int32_t r = testing_support::AppendTestRow("dot", 2, TypeElement, KindPointSet, {{0, 0, 0}});
    ElementTable(r).Colour = {float(platform::RedOf(c)), float(platform::GreenOf(c)), float(platform::BlueOf(c))};
    return r;
  }
  // The red dot 200 along the view's axis from the eye, the blue one 30
  // above it.
  void DotsOnTheAxis() const {
    double x = 0, y = 0, z = 1;
    RotatePointZYX(x, y, z, ViewAngleX, ViewAngleY, ViewAngleZ);
    const Point3 on{float(EyeX + 200 * x), float(EyeY + 200 * y), float(EyeZ - 200 * z)};
    ElementTable(red_).Position = on;
    ElementTable(blue_).Position = {on.X, on.Y + 30, on.Z};
  }
  void DotsAt(const Point3& p) const {
    ElementTable(red_).Position = p;
    ElementTable(blue_).Position = {p.X, p.Y + 30, p.Z};
  }
  static Dot Find(platform::Color c) {
    const platform::PictureBox& p = Form1.Picture4;
    return testing_support::SpotOf(PixelsOf(p), int(p.ScaleWidth()), PerspCentreX, PerspCentreY,
                                   [c](uint32_t px) { return px == platform::ToPixel(c); });
  }
  // The perspective view as it stands: the red dot in the middle, the blue
  // one straight above it.
  static void ExpectDotsCentredUpright() {
    const Dot red = Find(kRedDot), blue = Find(kBlueDot);
    ASSERT_EQ(red.pixels, 1);
    ASSERT_EQ(blue.pixels, 1);
    EXPECT_NEAR(red.x, 0, 1);
    EXPECT_NEAR(red.y, 0, 1);
    EXPECT_NEAR(blue.x, red.x, 1);
    EXPECT_LT(blue.y, red.y - 10);
  }
  static void Upright() {
    Form2.Show();
    drv::Click(Form2.Command7);  // 視野直立
  }
  int32_t red_ = 0, blue_ = 0;
};

// Turned about X and Y at once the view with roll 0 leans the vertical:
// 視野直立 makes it upright, looking where it looked; a second press, and
// the camera mode shown and ended, keep it so.
TEST_F(UprightViewTest, ACameraTurnedAboutBothAxesIsMadeUpright) {
  const Angles cameras[] = {{-30, 50, 0}, {-40, 1, 0}, {25, -120, 10}, {-60, 200, -35}, {80, 45, 5}, {-120, 30, 0}};
  for (const Angles& a : cameras) {
    SCOPED_TRACE(Named(a));
    testing_support::ApplyTypedCamera(a);
    DotsOnTheAxis();
    RedrawPerspView();
    if (a.a1 == -30) {  // the fault as it showed: the dot above drawn aside
      const Dot red = Find(kRedDot), blue = Find(kBlueDot);
      EXPECT_GT(std::fabs(blue.x - red.x), 5);
    }
    Upright();
    EXPECT_EQ(CameraAngle1, a.a1);
    EXPECT_EQ(CameraAngle2, a.a2);
    EXPECT_EQ(ViewAngleX, -a.a1);
    EXPECT_EQ(ViewAngleY, -a.a2);
    EXPECT_EQ(CameraAngle3, ViewAngleZ);
    EXPECT_EQ(EyeX, 30);
    ExpectDotsCentredUpright();
    const float roll = ViewAngleZ;
    Upright();
    EXPECT_EQ(ViewAngleZ, roll);
    // The camera mode shown and ended takes the camera as it now stands.
    drv::Click(Form1.Command61);  // カメラ
    drv::Click(Form1.Command61);
    ASSERT_EQ(EditMode, ModeIdle);
    EXPECT_EQ(ViewAngleZ, roll);
    ExpectDotsCentredUpright();
  }
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{});
}

// A camera turned about one axis alone (or looking straight down) was
// upright with roll 0: it keeps its first two angles to the bit and the
// roll goes to 0 in all three places.
TEST_F(UprightViewTest, ACameraTurnedAboutOneAxisKeepsItsNumbers) {
  const Angles cameras[] = {{0, 37.3f, 12}, {-25.7f, 0, -8}, {0, -200, 5}, {0, 0, 30}, {75.5f, 0, 1}, {90, 0, 20}};
  for (const Angles& a : cameras) {
    SCOPED_TRACE(Named(a));
    testing_support::ApplyTypedCamera(a);
    Upright();
    EXPECT_EQ(CameraAngle1, a.a1);
    EXPECT_EQ(CameraAngle2, a.a2);
    EXPECT_EQ(ViewAngleX, -a.a1);
    EXPECT_EQ(ViewAngleY, -a.a2);
    for (float third : {CameraAngle3, CameraAngleCopy3, ViewAngleZ}) {
      EXPECT_EQ(third, 0);
      EXPECT_FALSE(std::signbit(third));
    }
    if (a.a1 == 90) continue;  // straight down: no vertical to draw
    DotsOnTheAxis();
    RedrawPerspView();
    ExpectDotsCentredUpright();
  }
}

// A frame of a fly-through looks at its point upright already: 視野直立
// keeps it, the eye and the look-at point where the frame put them.
TEST_F(UprightViewTest, AFlyThroughFrameStaysAsItIs) {
  FlyPath(0) = {1, 4, 5};
  FlyPath(1) = {0, 99.5f, 120};
  FlyPath(2) = {70, 80, 100};
  FlyPath(3) = {110, 60, 40};
  FlyLookAtFixed = 1;
  FlyLookAtX = 0, FlyLookAtY = 40, FlyLookAtZ = 0;
  DotsAt({0, 40, 0});
  drv::AnswerInputBox("2");
  drv::Click(Form1.Command74);  // フライ位置
  ASSERT_NE(CameraAngle1, 0);
  ASSERT_NE(CameraAngle2, 0);
  ASSERT_NE(ViewAngleZ, 0);
  const float roll = ViewAngleZ, eye[3] = {EyeX, EyeY, EyeZ};
  Upright();
  EXPECT_NEAR(ViewAngleZ, roll, 1e-4);
  EXPECT_EQ(EyeX, eye[0]);
  EXPECT_EQ(EyeY, eye[1]);
  EXPECT_EQ(EyeZ, eye[2]);
  ExpectDotsCentredUpright();
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{});
}

// In the camera mode the symbol is taken away and drawn again upright: one
// symbol stays on the views, the eye and the look-at point where they were,
// and the perspective view looks along the symbol's axis.
TEST_F(UprightViewTest, InTheCameraModeOneSymbolStaysAndShowsTheView) {
  struct View {
    const char* name;
    ViewEditState& (*edit)();
    platform::Table<ScreenPoint, 4>& screen;
  } const views[] = {{"top", TopEdit, ConeScreenTop}, {"front", FrontEdit, ConeScreenFront},
                     {"side", SideEdit, ConeScreenSide}};
  struct Case {
    View view;
    int handle;  // 1 eye (the look-at point kept), 3 base centre (the eye kept)
  };
  std::vector<Case> cases;
  for (const View& v : views)
    for (int handle : {3, 1}) cases.push_back({v, handle});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.view.name) + (c.handle == 1 ? ", look-at kept" : ", eye kept"));
    SetUp();
    ViewPanX = ViewPanY = ViewPanZ = 0;
    RedrawOrthoViews();
    testing_support::ApplyTypedCamera({-30, 50, 0});
    drv::Click(Form1.Command61);  // カメラ
    ASSERT_EQ(EditMode, ModeEditCamera);
    // A press on the handle, no drag: the form that view edits in.
    CameraPickHandle(c.view.edit(), c.view.screen(c.handle).X, c.view.screen(c.handle).Y);
    const float eye[3] = {EyeX, EyeY, EyeZ}, lookAt[3] = {LookAtX, LookAtY, LookAtZ};
    Upright();
    EXPECT_EQ(EditMode, ModeEditCamera);
    EXPECT_TRUE(ViewConeOnViews());
    const float eyeNow[3] = {EyeX, EyeY, EyeZ}, lookAtNow[3] = {LookAtX, LookAtY, LookAtZ};
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(eyeNow[i], eye[i], 1e-3);
      EXPECT_NEAR(lookAtNow[i], lookAt[i], 1e-3);
    }
    // Taken away once more, the views are as a fresh drawing has them: the
    // press left exactly one symbol, the one the camera stands for.
    DrawConeOfView(ConeView);
    EXPECT_FALSE(ViewConeOnViews());
    const auto taken = AllPixels();
    RedrawOrthoViews();
    EXPECT_EQ(taken, AllPixels());
    DotsAt({LookAtX, LookAtY, LookAtZ});
    RedrawPerspView();
    ExpectDotsCentredUpright();
  }
}

// The camera is no row of the model: 視野直立 makes no step, and a step
// back after it takes the edit before it and keeps the camera.
TEST_F(UprightViewTest, TheHistoryIsLeftAsItWas) {
  testing_support::ApplyTypedCamera({-30, 50, 0});
  SelectedRow = red_;
  drv::Type(Form1.Text17, "30");
  drv::Type(Form1.Text18, "0");
  drv::Type(Form1.Text24, "0");
  drv::Click(Form1.Command58);  // 数値複写
  ASSERT_EQ(RowCount, blue_ + 1);
  const int16_t steps = UndoNewest;
  Upright();
  EXPECT_EQ(UndoNewest, steps);
  const float roll = ViewAngleZ;
  ASSERT_NE(roll, 0);
  drv::Click(Form1.Command42);  // Redo: one step back
  EXPECT_EQ(RowCount, blue_);
  EXPECT_EQ(ViewAngleZ, roll);
  EXPECT_EQ(CameraAngle3, roll);
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{});
}

}  // namespace
}  // namespace selkirn::testviews
