// The camera symbol shows where the perspective view looks: for cameras with
// both angles non-zero, set as a camera file sets them, by the look-at
// layout and by the camera mode's drags, points on the symbol's axis as the
// orthographic views draw it project to the middle of the perspective view,
// and the base's corners stand round the middle as the picture's corners.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "camera/view_cone.h"
#include "camera/view_cone_edit.h"
#include "files/camera_block.h"
#include "interaction/top_view_blocks.h"
#include "interaction/top_view_state.h"
#include "model/state.h"
#include "model/tables.h"
#include "model_start.h"
#include "typed_camera.h"
#include "views/document_defaults.h"
#include "views/persp_projection.h"
#include "views/persp_rotation.h"
#include "views/redraw.h"
#include "views/view_mapping.h"

namespace selkirn {
namespace {

class ViewConeAimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartProgramForTest("cone-aim");
    InitDocumentDefaults();
    ViewPanX = ViewPanY = ViewPanZ = 0;
    ObjectRotationX = ObjectRotationY = ObjectRotationZ = 0;
    ShiftHeld = 0;
    RedrawOrthoViews();
  }
  // Symbol point k (1 eye, 2 axis point, 3 base centre) read back from the
  // three views' pixels; each coordinate is shown by two views, which agree.
  static Point3 FromViews(int k) {
    double sum[3] = {0, 0, 0};
    for (const ViewDescriptor* v : {&TopView(), &FrontView(), &SideView()}) {
      const platform::Table<ScreenPoint, 4>& t =
          v->id == OrthoView::Top ? ConeScreenTop : v->id == OrthoView::Front ? ConeScreenFront : ConeScreenSide;
      sum[v->axisX] += (t(k).X - v->centreX) / v->signX;
      sum[v->axisY] += (t(k).Y - v->centreY) / v->signY;
    }
    return {float(sum[0] / 2), float(sum[1] / 2), float(sum[2] / 2)};
  }
  // Where the perspective view draws a model point, from its middle; false
  // behind the picture plane.
  static bool InPerspView(const Point3& p, ScreenPoint& s) {
    const PerspProjection projection(Point3{0, 0, 0});
    const CameraPoint q = projection.ToCamera(p, {0, 0, 0});
    const ScreenPoint at = projection.Project(q);
    s = {at.X - PerspCentreX, at.Y - PerspCentreY};
    return q.z > 0;
  }
  static void ExpectInTheMiddle(const Point3& p, const std::string& what) {
    SCOPED_TRACE(what);
    ScreenPoint s;
    EXPECT_TRUE(InPerspView(p, s));
    EXPECT_NEAR(s.X, 0, 0.05);
    EXPECT_NEAR(s.Y, 0, 0.05);
  }
  // The symbol as drawn around `anchor`: its axis (the axis point and the
  // base centre read from the views, and a point beyond the base) in the
  // middle, the base corners 4 5 / 7 6 as the picture's corners.
  static void ExpectSymbolShowsTheView(const Point3& anchor) {
    const Point3 eye{EyeX, EyeY, EyeZ}, middle = FromViews(2), base = FromViews(3);
    ExpectInTheMiddle(middle, "axis point");
    ExpectInTheMiddle(base, "base centre");
    ExpectInTheMiddle({2 * base.X - eye.X, 2 * base.Y - eye.Y, 2 * base.Z - eye.Z}, "beyond the base");
    ExpectInTheMiddle({LookAtX, LookAtY, LookAtZ}, "look-at point");
    ScreenPoint c[8];
    for (int k = 4; k <= 7; ++k) {
      const Point3& q = ViewConeWorld(k);
      ASSERT_TRUE(InPerspView({anchor.X + q.X, anchor.Y + q.Y, anchor.Z + q.Z}, c[k]));
    }
    const double tol = 0.05;
    EXPECT_LT(c[4].X, 0);  // 4 upper left, 5 upper right, 6 lower right
    EXPECT_LT(c[4].Y, 0);
    EXPECT_NEAR(c[4].Y, c[5].Y, tol);
    EXPECT_NEAR(c[4].X, -c[5].X, tol);
    EXPECT_NEAR(c[6].X, c[5].X, tol);
    EXPECT_NEAR(c[6].Y, -c[5].Y, tol);
    EXPECT_NEAR(c[7].X, c[4].X, tol);
    EXPECT_NEAR(c[7].Y, c[6].Y, tol);
  }
  // The look-at layout from the current length and base.
  static void LookAtLayout() {
    const float f = float(ProjectionDistance), w = float(ConeWidth) / 2, h = float(ConeHeight) / 2;
    const Point3 layout[] = {{0, 0, f}, {0, 0, f / 2}, {0, 0, 0}, {-w, h, 0}, {w, h, 0}, {w, -h, 0}, {-w, -h, 0}};
    for (int k = 1; k <= 7; ++k) ViewCone(k) = layout[k - 1];
  }
};

using Angles = testing_support::CameraAngles;
using testing_support::Named;
const Angles kCameras[] = {{-40, 1, 0}, {-30, 50, 0}, {25, -120, 10}, {-60, 200, -35}, {80, 45, 5}, {-15, 90, 20}};

TEST_F(ViewConeAimTest, ACameraFromAFileLooksAlongItsSymbol) {
  for (const Angles& a : kCameras) {
    SCOPED_TRACE(Named(a));
    testing_support::ApplyTypedCamera(a);
    DrawViewConeEyeFixedTop();
    ExpectSymbolShowsTheView({EyeX, EyeY, EyeZ});
    DrawViewConeEyeFixedTop();
  }
}

// The look-at layout places the eye behind its look-at point: the view
// from there looks at it, whichever view's member draws it.
TEST_F(ViewConeAimTest, TheLookAtLayoutPlacesTheEyeWhereTheViewLooksAtThePoint) {
  void (*const members[])() = {DrawViewConeTargetFixedTop, DrawViewConeTargetFixedFront,
                               DrawViewConeTargetFixedSide};
  LookAtLayout();
  for (const Angles& a : kCameras)
    for (int m = 0; m < 3; ++m) {
      SCOPED_TRACE(Named(a) + " member " + std::to_string(m));
      CameraAngleCopy1 = a.a1, CameraAngleCopy2 = a.a2, CameraAngleCopy3 = a.a3;
      LookAtX = -10, LookAtY = 20, LookAtZ = 5;
      members[m]();
      const double dx = EyeX - LookAtX, dy = EyeY - LookAtY, dz = EyeZ - LookAtZ;
      EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), 300, 1e-3);
      ExpectSymbolShowsTheView({LookAtX, LookAtY, LookAtZ});
      members[m]();
    }
}

// Turned about the eye in the top view (the second angle) and in the side
// view (the first), the camera looks along the symbol at every step and
// after the mode ends.
TEST_F(ViewConeAimTest, TheCameraModesDragsKeepTheViewOnTheSymbolsAxis) {
  ToggleViewConeMode(1);
  struct Step {
    ViewEditState& (*edit)();
    platform::Table<ScreenPoint, 4>& screen;
    float dx, dy;  // the base centre's move on screen
  } const steps[] = {{TopEdit, ConeScreenTop, 60, 0}, {SideEdit, ConeScreenSide, 0, -40},
                     {TopEdit, ConeScreenTop, -20, 30}, {SideEdit, ConeScreenSide, 25, 25}};
  for (const Step& s : steps) {
    ViewEditState& e = s.edit();
    CameraPickHandle(e, s.screen(3).X, s.screen(3).Y);
    CameraDrag(e, s.screen(3).X + s.dx, s.screen(3).Y + s.dy);
    SCOPED_TRACE(Named({CameraAngle1, CameraAngle2, CameraAngle3}));
    EXPECT_FLOAT_EQ(ViewAngleX, -CameraAngle1);
    EXPECT_FLOAT_EQ(ViewAngleY, -CameraAngle2);
    ExpectSymbolShowsTheView({EyeX, EyeY, EyeZ});
  }
  EXPECT_NE(CameraAngle1, 0);
  EXPECT_NE(CameraAngle2, 0);
  const Point3 lookAt{LookAtX, LookAtY, LookAtZ};
  ToggleViewConeMode(1);
  EXPECT_EQ(EditMode, ModeIdle);
  ExpectInTheMiddle(lookAt, "look-at point after the mode");
}

}  // namespace
}  // namespace selkirn
