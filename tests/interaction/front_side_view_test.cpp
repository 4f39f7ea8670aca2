// The front and side views' presses and zoom boxes, through the driver.
#include "interaction/top_view_state.h"
#include "model/state.h"
#include "top_view_fixture.h"

namespace selkirn::testtopview {
namespace {

class FrontSideTest : public TopViewTest {
 protected:
  platform::PictureBox& Front() { return Form1.Picture2; }
  platform::PictureBox& Side() { return Form1.Picture3; }
};

// A press puts the view's cross at the click and shows the model point; the
// other views' crosses follow along the axis each shares with it.
TEST_F(FrontSideTest, APressMovesTheCrossesAlongTheSharedAxes) {
  ViewPanX = 5;
  drv::MouseDown(Front(), 1, 0, ViewCentreXFront + 30, ViewCentreYFront - 20);
  drv::MouseUp(Front(), 1, 0, ViewCentreXFront + 30, ViewCentreYFront - 20);
  EXPECT_FLOAT_EQ(CursorModelX, 25);  // the pan moves the model under the mouse
  EXPECT_FLOAT_EQ(CursorModelY, 20);  // Y points up the picture
  EXPECT_EQ(Form1.Text1.Text(), "25");
  EXPECT_EQ(Form1.Text2.Text(), "20");
  EXPECT_EQ(ClickCrossXFront, ViewCentreXFront + 30);
  EXPECT_EQ(ClickCrossYFront, ViewCentreYFront - 20);
  const float topY = ClickCrossYTop, sideX = ClickCrossXSide;
  EXPECT_EQ(ClickCrossXTop, ViewCentreXTop + 30);   // along X
  EXPECT_EQ(ClickCrossYTop, topY);
  EXPECT_EQ(ClickCrossYSide, ViewCentreYSide - 20);  // along Y
  EXPECT_EQ(ClickCrossXSide, sideX);
  EXPECT_EQ(DragState, 0);

  drv::MouseDown(Side(), 1, 0, ViewCentreXSide - 10, ViewCentreYSide + 4);
  EXPECT_FLOAT_EQ(CursorModelZ, 10);  // Z points left in the side view
  EXPECT_FLOAT_EQ(CursorModelY, -4);
  EXPECT_EQ(ClickCrossYTop, ViewCentreYTop + 10);     // along Z
  EXPECT_EQ(ClickCrossXTop, ViewCentreXTop + 30);     // X kept
  EXPECT_EQ(ClickCrossYFront, ViewCentreYFront + 4);  // along Y
}

// The crosses are XOR figures: pressing the same place twice in the front
// view leaves every view as the first press left it.
TEST_F(FrontSideTest, TheCrossesLeaveNoResidue) {
  CrossHalfSize = 6;
  drv::MouseDown(Front(), 1, 0, ViewCentreXFront + 30, ViewCentreYFront - 20);
  const auto top = PixelsOf(Top()), front = PixelsOf(Front()), side = PixelsOf(Side());
  drv::MouseDown(Front(), 1, 0, ViewCentreXFront - 40, ViewCentreYFront + 10);
  drv::MouseDown(Front(), 1, 0, ViewCentreXFront + 30, ViewCentreYFront - 20);
  EXPECT_EQ(PixelsOf(Top()), top);
  EXPECT_EQ(PixelsOf(Front()), front);
  EXPECT_EQ(PixelsOf(Side()), side);
}

// A box a quarter of the side view wide zooms by four about its centre, on
// the side view's own pans.
TEST_F(FrontSideTest, TheSideViewZoomsToADraggedBox) {
  EditMode = ModeZoomIn;
  const float W = Side().ScaleWidth(), w = W / 4;
  const float x1 = ViewCentreXSide - 20 - w / 2, y = ViewCentreYSide;
  drv::Drag(Side(), 1, 0, x1, y, x1 + w, y);
  EXPECT_FLOAT_EQ(ViewZoom, 4);
  EXPECT_FLOAT_EQ(ViewPanZ, -80);  // model Z 20 (left of the middle) comes to the middle
  EXPECT_FLOAT_EQ(ViewPanX, 0);
  EXPECT_EQ(EditMode, 0);
  EXPECT_EQ(DragState, 0);
}

}  // namespace
}  // namespace selkirn::testtopview
