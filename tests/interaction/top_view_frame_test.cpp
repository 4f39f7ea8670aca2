// The frame of the top view's mouse handlers: what every press, move and
// release does before and after the mode blocks, the keys, and the order in
// which the blocks run.
#include "creation/line_creation.h"
#include "editing/edit_commands.h"
#include "interaction/top_view_crosses.h"
#include "interaction/top_view_state.h"
#include "model/state.h"
#include "top_view_fixture.h"

namespace selkirn::testtopview {
namespace {

constexpr platform::Color kGreenOnWhite = platform::RGB(255, 0, 255);  // green XOR white
constexpr platform::Color kWhite = platform::kWhite;

using FrameTest = TopViewTest;

TEST_F(FrameTest, APressMovesTheCrossesOfAllThreeViews) {
  CrossHalfSize = 12;  // the start drew the crosses at the centres with this size
  platform::PictureBox& front = Form1.Picture2;
  platform::PictureBox& side = Form1.Picture3;
  const float frontY = ClickCrossYFront, sideY = ClickCrossYSide;
  Press(1, Cx + 40, Cy + 30);

  EXPECT_EQ(Top().Point(Cx + 45, Cy + 30), kGreenOnWhite);  // the new cross
  EXPECT_EQ(Top().Point(Cx + 5, Cy), kWhite);        // the old one erased
  // The front cross goes sideways to X and keeps its height, the side cross
  // sideways to Z (its axis points left).
  EXPECT_EQ(front.Point(ViewCentreXFront + 40, frontY + 5), kGreenOnWhite);
  EXPECT_EQ(front.Point(ViewCentreXFront, frontY + 5), kWhite);
  EXPECT_EQ(side.Point(ViewCentreXSide - 30, sideY + 5), kGreenOnWhite);
  EXPECT_EQ(side.Point(ViewCentreXSide, sideY + 5), kWhite);
}

TEST_F(FrameTest, APressShowsTheModelPointUnderTheMouse) {
  struct Case {
    float zoom, panX, panZ, dx, dy;
    const char* x;
    const char* z;
  } const cases[] = {
      {1, 0, 0, 40, -30, "40", "-30"},
      {2, 10, -6, 40, 30, "15", "18"},  // (40 - 10) / 2, (30 + 6) / 2
      {4, 0, 0, 2, 1, ".5", ".25"},
      {0, 0, 0, 6, 2, "6", "2"},  // no zoom counts as 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoom);
    ViewZoom = c.zoom;
    ViewPanX = c.panX;
    ViewPanZ = c.panZ;
    Click(1, Cx + c.dx, Cy + c.dy);
    EXPECT_EQ(Form1.Text1.Text(), c.x);
    EXPECT_EQ(Form1.Text3.Text(), c.z);
  }
}

TEST_F(FrameTest, AnIdleDragDrawsARubberBoxAndTheReleaseErasesIt) {
  CrossHalfSize = 12;
  const std::vector<uint32_t> before = PixelsOf(Top());
  Press(1, Cx - 20, Cy - 10);
  EXPECT_EQ(InputState, 1);
  Move(Cx + 15, Cy + 25);
  Move(Cx + 30, Cy + 20);
  // The box runs from the press to the mouse, in green.
  EXPECT_EQ(Top().Point(Cx + 30, Cy), kGreenOnWhite);
  EXPECT_EQ(Top().Point(Cx + 5, Cy - 10), kGreenOnWhite);
  Release(Cx + 30, Cy + 20);
  EXPECT_EQ(InputState, 0);
  EXPECT_EQ(DragState, 0);
  EXPECT_EQ(Top().Point(Cx + 5, Cy - 10), kWhite);
  // Only the cross has moved: taking it back leaves the picture as it was.
  platform::PictureBox& top = Top();
  DrawGreenCross(top, Cx + 30, Cy + 20);
  DrawGreenCross(top, Cx, Cy);
  EXPECT_EQ(PixelsOf(Top()), before);
  EXPECT_EQ(EditMode, 0);
}

// The front and side crosses follow the drag at the heights their own views
// last gave the cursors, and each is erased where it was drawn.
TEST_F(FrameTest, AnIdleDragLeavesOneCrossInTheFrontAndSideViews) {
  CrossHalfSize = 12;
  struct View {
    platform::PictureBox& picture;
    float& crossX;
    float& crossY;
    float& cursorY;
  } views[] = {{Form1.Picture2, ClickCrossXFront, ClickCrossYFront, CursorYFront},
               {Form1.Picture3, ClickCrossXSide, ClickCrossYSide, CursorYSide}};
  std::vector<uint32_t> before[2];
  float startX[2], startY[2];
  for (int i = 0; i < 2; ++i) {
    before[i] = PixelsOf(views[i].picture);
    startX[i] = views[i].crossX;
    startY[i] = views[i].crossY;
    views[i].cursorY = startY[i] + 20;  // as a drag in that view can leave it
  }
  Press(1, Cx, Cy);
  Move(Cx + 10, Cy + 5);
  Move(Cx + 20, Cy + 15);
  Move(Cx + 25, Cy + 30);
  Release(Cx + 25, Cy + 30);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    View& v = views[i];
    EXPECT_EQ(v.crossY, startY[i] + 20);
    // Taking the one cross back to where it started leaves the picture as it was.
    DrawGreenCross(v.picture, v.crossX, v.crossY);
    DrawGreenCross(v.picture, startX[i], startY[i]);
    EXPECT_EQ(PixelsOf(v.picture), before[i]);
  }
}

TEST_F(FrameTest, TheReleaseKeepsInputStateOnlyInTheDragModes) {
  struct Case {
    int16_t mode;
    int16_t after;
  } const cases[] = {{ModeEditLinePoints, 5}, {ModeEditColumn, 5}, {ModeEditCamera, 5}, {ModeZoomIn, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    EditMode = c.mode;
    InputState = 5;
    ConeEditState1 = 2;
    DragState = 4;  // as a held button leaves it
    Release(Cx, Cy);
    EXPECT_EQ(InputState, c.after);
    EXPECT_EQ(DragState, 0);
  }
}

TEST_F(FrameTest, AMoveWithoutAButtonOnlyFollowsTheMouse) {
  ViewZoom = 0;  // replaced by 1 before it divides
  const std::vector<uint32_t> before = PixelsOf(Top());
  Move(Cx + 8, Cy - 6, 0);
  EXPECT_EQ(ViewZoom, 1);
  EXPECT_EQ(CursorModelX, 8);
  EXPECT_EQ(CursorModelZ, -6);
  EXPECT_EQ(Form1.Text14.Text(), "8");
  EXPECT_EQ(Form1.Text16.Text(), "-6");
  EXPECT_EQ(PixelsOf(Top()), before);
}

// The views work with the left and right buttons; the middle button (a
// wheel click) pressed and released in any of the four moves no cross,
// writes no coordinate and starts no drag, idle or with a line begun.
TEST_F(FrameTest, TheMiddleButtonChangesNothingInAnyView) {
  CrossHalfSize = 12;
  AddRow(TypeElement, KindClosedPolygon, {{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}});
  RedrawFourViews();
  platform::PictureBox* views[] = {&Form1.Picture1, &Form1.Picture2, &Form1.Picture3, &Form1.Picture4};
  const auto texts = [] {
    std::vector<std::string> all;
    for (const platform::Control* c : Form1.Controls())
      if (const auto* box = dynamic_cast<const platform::TextBox*>(c)) all.push_back(box->Text());
    return all;
  };
  for (int16_t mode : {ModeIdle, ModeCreatePolygon}) {
    EditMode = mode;
    for (platform::PictureBox* view : views) {
      SCOPED_TRACE(view->Name() + " in mode " + std::to_string(mode));
      std::vector<std::vector<uint32_t>> pixels;
      for (const platform::PictureBox* v : views) pixels.push_back(PixelsOf(*v));
      const auto textsBefore = texts();
      const int16_t drag = DragState, input = InputState, last = LastButton;
      drv::MouseDown(*view, platform::MiddleButton, 0, 60, 50);
      drv::MouseUp(*view, platform::MiddleButton, 0, 60, 50);
      for (int i = 0; i < 4; ++i) EXPECT_EQ(PixelsOf(*views[i]), pixels[size_t(i)]) << i;
      EXPECT_EQ(texts(), textsBefore);
      EXPECT_EQ(DragState, drag);
      EXPECT_EQ(InputState, input);
      EXPECT_EQ(LastButton, last);
      EXPECT_EQ(EditMode, mode);
    }
  }
}

TEST_F(FrameTest, ShiftHeldFollowsTheKeys) {
  struct Step {
    bool down;
    int16_t shift;
    int16_t held;
  } const steps[] = {
      {true, 0, 0},   // a key without Shift
      {true, 1, 1},   // any key with Shift down
      {true, 2, 1},   // Ctrl leaves it
      {false, 1, 0},  // any release clears it, Shift still down or not
      {true, 5, 1},
  };
  ShiftHeld = 0;
  for (const Step& s : steps) {
    if (s.down) drv::KeyDown(Top(), 65, s.shift);
    else drv::KeyUp(Top(), 65, s.shift);
    EXPECT_EQ(ShiftHeld, s.held);
  }
}

TEST_F(FrameTest, APressInThePointModesShowsTheSelection) {
  const int16_t modes[] = {ModeSelectLine, ModeSelectColumn};
  for (int16_t mode : modes) {
    EditMode = mode;
    SelectedRow = 7;
    SelectedPoint = 3;
    Press(1, Cx, Cy);  // the picks of these modes wait for the release
    EXPECT_EQ(Form1.Text9.Text(), "7");
    EXPECT_EQ(Form1.Text10.Text(), "3");
    DragState = 0;     // no release: nothing is picked
    EditMode = ModeIdle;
    SelectedRow = 0;
  }
}

// The executing press of a move is its step: one step back gives the row as
// it stood just before that press, a change made outside every action
// included; the history held nothing before it.
TEST_F(FrameTest, TheExecutingPressOfAMoveIsOneStep) {
  const int32_t r = AddLine({{0, 0, 0}, {10, 0, 0}});
  SelectedRow = r;
  StartElementMove();
  Click(2, Cx, Cy);            // base point
  Click(1, Cx + 5, Cy);        // preview
  PointTable(r, 2).Y = 9;      // a change outside every action
  Click(2, Cx + 40, Cy + 40);  // executes
  EXPECT_EQ(EditMode, 0);
  EXPECT_EQ(PointTable(r, 1).X, 5);
  drv::Click(Form1.Command42);
  EXPECT_EQ(PointTable(r, 1).X, 0);
  EXPECT_EQ(PointTable(r, 2).Y, 9);
  EXPECT_TRUE(drv::Messages().empty());
  drv::Click(Form1.Command42);
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{"これ以上戻れません"});
  EXPECT_EQ(PointTable(r, 2).Y, 9);
}

// Right presses add the points of a polyline, a double click closes it.
TEST_F(FrameTest, ADoubleClickClosesTheLineTheRightPressesDrew) {
  ArmLineCreation(ModeCreatePolyline);
  Click(2, Cx, Cy);
  Click(2, Cx + 30, Cy + 10);
  Click(2, Cx + 30, Cy + 40);
  const int32_t row = ToIndex(RowCount);
  drv::DblClick(Top());
  EXPECT_EQ(PointCountOf(row), 3);
  EXPECT_FLOAT_EQ(PointTable(row, 2).X - PointTable(row, 1).X, 30);
  EXPECT_FLOAT_EQ(PointTable(row, 3).Z - PointTable(row, 1).Z, 40);
  EXPECT_EQ(ElementTable(row).KindCode.str(), "LN");
  EXPECT_EQ(EditMode, 0);
}

}  // namespace
}  // namespace selkirn::testtopview
