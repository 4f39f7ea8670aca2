// Turning and moving the camera through its symbol in the front and side
// views, with the blocks the views' mouse handlers run in mode 15.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "camera/view_cone.h"
#include "camera/view_cone_edit.h"
#include "interaction/top_view_blocks.h"
#include "views/document_defaults.h"
#include "model/state.h"
#include "model/tables.h"
#include "model_start.h"
#include "user_clicks.h"
#include "views/form1.h"
#include "views/redraw.h"

namespace selkirn {
namespace {

class ViewConeDragTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartProgramForTest("cone-drag");
    InitDocumentDefaults();
    ViewPanX = ViewPanY = ViewPanZ = 0;
    ShiftHeld = 0;
    RedrawOrthoViews();
    before = Views();
    ToggleViewConeMode(1);  // shown from the top view
  }
  static std::vector<std::vector<uint32_t>> Views() {
    return {Form1.Picture1.Pixels(), Form1.Picture2.Pixels(), Form1.Picture3.Pixels()};
  }
  // Grabs handle k of the symbol in the view.
  static void Grab(ViewEditState& e, const platform::Table<ScreenPoint, 4>& screen, int k) {
    CameraPickHandle(e, screen(k).X, screen(k).Y);
  }
  // Drags the base centre a quarter turn counter-clockwise about the eye.
  static void QuarterTurnAboutEye(ViewEditState& e, const platform::Table<ScreenPoint, 4>& screen) {
    const ScreenPoint eye = screen(1), base = screen(3);
    const float ux = base.X - eye.X, uy = base.Y - eye.Y;
    CameraDrag(e, eye.X + uy, eye.Y - ux);
  }
  // The views hold the symbol exactly once over what they showed before
  // it: taking it away in the form it was last drawn in, as the toggle
  // does, leaves nothing over. The symbol is drawn back, and the toggle
  // from the view then ends the mode with the views drawn afresh.
  void HideAndExpectNothingLeft(int16_t view) {
    const int16_t form = ConeView == 2 ? ConeEditState4 : ConeView == 3 ? ConeEditState6 : ConeEditState2;
    DrawViewConeOf(OrthoView(ConeView), form == 1);
    EXPECT_EQ(Views(), before);
    DrawViewConeOf(OrthoView(ConeView), form == 1);
    ToggleViewConeMode(view);
    EXPECT_EQ(EditMode, ModeIdle);
    EXPECT_EQ(testing_support::ViewsUnlikeAFreshRedraw(), "");
  }
  std::vector<std::vector<uint32_t>> before;
};

TEST_F(ViewConeDragTest, TheFrontViewTurnsAboutZAndTheSideViewAboutX) {
  struct Case {
    const char* view;
    ViewEditState& (*edit)();
    platform::Table<ScreenPoint, 4>& screen;
    float* angle;
    float* viewAngle;
    float expected, expectedView;
  } const cases[] = {
      {"front", FrontEdit, ConeScreenFront, &CameraAngle3, &ViewAngleZ, 90, 90},
      {"side", SideEdit, ConeScreenSide, &CameraAngle1, &ViewAngleX, 50, -50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    SetUp();
    Grab(c.edit(), c.screen, 3);  // the base centre, about the fixed eye
    EXPECT_EQ(ConeView, c.edit().view.id == OrthoView::Front ? 2 : 3);
    QuarterTurnAboutEye(c.edit(), c.screen);
    EXPECT_NEAR(*c.angle, c.expected, 1e-3);
    EXPECT_NEAR(*c.viewAngle, c.expectedView, 1e-3);
    EXPECT_NEAR(ProjectionDistance, 300, 1e-3);
    // Hidden again from the view that drew it last: nothing is left over.
    HideAndExpectNothingLeft(2);
  }
}

TEST_F(ViewConeDragTest, TheAxisPointMovesTheEyeAlongTheViewsAxes) {
  ViewEditState& side = SideEdit();
  Grab(side, ConeScreenSide, 2);
  const ScreenPoint s2 = ConeScreenSide(2);
  CameraDrag(side, s2.X + 10, s2.Y + 20);  // left is +Z, up is +Y
  EXPECT_FLOAT_EQ(EyeZ, 150);
  EXPECT_FLOAT_EQ(EyeY, 100);
  EXPECT_FLOAT_EQ(EyeX, 0);
  HideAndExpectNothingLeft(3);
}

// The start's symbol keeps its first base corner a tenth off the layout a
// grab rebuilds: the grab takes the old one away before the new shows.
TEST_F(ViewConeDragTest, TheStartsSymbolGrabbedAndDraggedInTheTopViewLeavesNothing) {
  ViewEditState& top = TopEdit();
  Grab(top, ConeScreenTop, 2);
  const ScreenPoint s2 = ConeScreenTop(2);
  CameraDrag(top, s2.X + 40, s2.Y + 25);
  EXPECT_FLOAT_EQ(EyeX, 40);
  HideAndExpectNothingLeft(1);
}

TEST_F(ViewConeDragTest, TheEyeGrabbedInTheFrontViewKeepsTheLookAtPoint) {
  const float lookAtY = LookAtY;
  ViewEditState& front = FrontEdit();
  Grab(front, ConeScreenFront, 1);
  EXPECT_EQ(ConeEditState4, 1);
  const ScreenPoint eye = ConeScreenFront(1);
  CameraDrag(front, eye.X, eye.Y + 30);  // nearer to the look-at point, below the eye
  EXPECT_NEAR(LookAtY, lookAtY, 1e-3);
  EXPECT_LT(ProjectionDistance, 300);
  HideAndExpectNothingLeft(2);
}

// The front view measures a direction counter-clockwise from the right: a
// small turn across the right counts as nearly a whole turn the other way,
// one across the vertical as small as it looks. A step onto the eye or off
// it still turns, but has no ratio to stretch by.
TEST_F(ViewConeDragTest, TheFrontViewMeasuresItsTurnsFromTheRight) {
  ViewEditState& front = FrontEdit();
  Grab(front, ConeScreenFront, 3);  // the base centre, about the fixed eye
  const ScreenPoint eye = ConeScreenFront(1);
  auto dragTo = [&](double degrees) {
    const double r = degrees * 0.017453292519943278;
    CameraDrag(front, float(eye.X + 100 * std::cos(r)), float(eye.Y - 100 * std::sin(r)));
  };
  dragTo(5);
  float was = CameraAngle3;
  dragTo(-5);
  EXPECT_NEAR(CameraAngle3 - was, 350, 1e-2);
  dragTo(85);
  was = CameraAngle3;
  dragTo(95);
  EXPECT_NEAR(CameraAngle3 - was, 10, 1e-2);
  EXPECT_FLOAT_EQ(ViewAngleZ, CameraAngle3);

  const double length = ProjectionDistance;
  was = CameraAngle3;
  CameraDrag(front, eye.X, eye.Y);  // onto the eye: the zero vector points left
  EXPECT_NEAR(CameraAngle3 - was, 85, 1e-2);
  EXPECT_DOUBLE_EQ(ProjectionDistance, length);
  dragTo(95);  // and off it again
  EXPECT_NEAR(CameraAngle3 - was, 0, 1e-2);
  EXPECT_DOUBLE_EQ(ProjectionDistance, length);
  HideAndExpectNothingLeft(2);
}

}  // namespace
}  // namespace selkirn
