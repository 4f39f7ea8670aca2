// The front view's handlers as the user works with them: the press
// prologue, lines and polygons, the element, object and node edits, the
// map rectangle, the picks and zoom boxes, the point edits, the camera
// symbol, the templates and the keys, all through Form1.Picture2.
#include <cmath>

#include "bezier_edit/sphere_cylinder.h"
#include "camera/view_cone_edit.h"
#include "creation/creation_state.h"
#include "creation/dozud.h"
#include "editing/node_bounds.h"
#include "editing/edit_commands.h"
#include "interaction/top_view_state.h"
#include "model/bounds.h"
#include "model/state.h"
#include "render/form15.h"
#include "platform/dialogs.h"
#include "render/map_paste_rect.h"
#include "top_view_fixture.h"
#include "user_clicks.h"
#include "views/view_colours.h"

namespace selkirn::testtopview {
namespace {

constexpr platform::Color kRed = platform::RGB(255, 0, 0);

class FrontViewTest : public TopViewTest {
 protected:
  void SetUp() override {
    TopViewTest::SetUp();
    Fx = ViewCentreXFront;
    Fy = ViewCentreYFront;
  }
  platform::PictureBox& Front() { return Form1.Picture2; }
  void FPress(int16_t button, float x, float y) { drv::MouseDown(Front(), button, 0, x, y); }
  void FMove(float x, float y) { drv::MouseMove(Front(), 1, 0, x, y); }
  void FRelease(float x, float y, int16_t button = 1) { drv::MouseUp(Front(), button, 0, x, y); }
  void FClick(int16_t button, float x, float y) {
    FPress(button, x, y);
    FRelease(x, y, button);
  }
  // The pixel of model point (x, y) of a row without a position, at zoom 1.
  float FX(float x) const { return Fx + x; }
  float FY(float y) const { return Fy - y; }
  std::vector<std::vector<uint32_t>> Views() { return {PixelsOf(Top()), PixelsOf(Front()), PixelsOf(Form1.Picture3)}; }

  float Fx = 0, Fy = 0;
};

//-----------------------------------------------------------------------------
// The press
//-----------------------------------------------------------------------------

// The press is the model point of the pixel under the zoom and the pans of
// X and Y; the depth stays where the top or side view left it.
TEST_F(FrontViewTest, APressIsTheModelPointUnderTheMouse) {
  struct Case {
    float zoom, panX, panY, dx, dy;
    float x, y;
  } const cases[] = {
      {1, 0, 0, 0, 0, 0, 0},      // the centre is the origin at any zoom
      {2, 0, 0, 10, -10, 5, 5},   // 10 right and 10 up at zoom 2
      {4, 8, -12, 0, 0, -2, 3},   // the pans move the model under the mouse
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoom);
    ViewZoom = c.zoom;
    ViewPanX = c.panX;
    ViewPanY = c.panY;
    CursorModelZ = LineLastPointZ = 7;
    FClick(1, Fx + c.dx, Fy + c.dy);
    EXPECT_FLOAT_EQ(CursorModelX, c.x);
    EXPECT_FLOAT_EQ(CursorModelY, c.y);
    EXPECT_FLOAT_EQ(CursorModelZ, 7);
    EXPECT_FLOAT_EQ(LineLastPointX, c.x);
    EXPECT_FLOAT_EQ(LineLastPointY, c.y);
    EXPECT_FLOAT_EQ(LineLastPointZ, 7);
    EXPECT_FLOAT_EQ(FlyLookAtY, c.y);
    EXPECT_EQ(Form1.Text2.Text(), platform::SingleToText(c.y));
    EXPECT_EQ(Dozud.Text1.Text(), platform::SingleToText(c.x));
    EXPECT_EQ(DragStartXFront, Fx + c.dx);
  }
}

// The button is recorded (1 left, 2 right), the point and column edits
// show their selection before the blocks, and a press in the idle view
// readies the idle drag.
TEST_F(FrontViewTest, ThePressRecordsTheButtonAndTheSelection) {
  SelectedRow = 4;
  SelectedPoint = 2;
  Form1.Text9.SetText("");
  EditMode = ModeCreatePolyline;
  FPress(2, Fx, Fy);
  EXPECT_EQ(LastButton, 2);
  EXPECT_EQ(Form1.Text9.Text(), "");
  EXPECT_EQ(DragState, 4);
  FRelease(Fx, Fy, 2);
  EXPECT_EQ(DragState, 0);

  EditMode = ModeEditColumn;
  FPress(1, Fx, Fy);
  EXPECT_EQ(LastButton, 1);
  EXPECT_EQ(Form1.Text9.Text(), "4");
  EXPECT_EQ(Form1.Text10.Text(), "2");
  FRelease(Fx, Fy);
  EditMode = ModeIdle;
  InputState = 0;
  FPress(1, Fx, Fy);
  EXPECT_EQ(InputState, 1);
}

// An idle drag draws a box from the press; the front cross trails the mouse
// by one move; the top cross follows X and the side cross Y; the release
// takes the box away and every view is as the crosses alone leave it.
TEST_F(FrontViewTest, AnIdleDragLeavesOnlyTheCrosses) {
  CrossHalfSize = 5;
  FPress(1, Fx, Fy);
  const auto pressed = Views();
  FMove(Fx + 20, Fy - 10);
  EXPECT_EQ(ClickCrossXFront, Fx);  // one move behind
  FMove(Fx + 30, Fy - 15);
  EXPECT_EQ(ClickCrossXFront, Fx + 20);
  EXPECT_EQ(ClickCrossXTop, ViewCentreXTop + 30);
  EXPECT_EQ(ClickCrossYSide, ViewCentreYSide - 15);
  FRelease(Fx + 30, Fy - 15);
  EXPECT_EQ(DragState, 0);
  EXPECT_EQ(InputState, 0);
  // Crosses back where the press put them: nothing else remains.
  FPress(1, Fx, Fy);
  FPress(1, Fx, Fy);
  EXPECT_EQ(Views(), pressed);
}

//-----------------------------------------------------------------------------
// Lines and polygons
//-----------------------------------------------------------------------------

// Right presses add the points with the depth of the last top press; a
// right double click closes the row as "line"n or "polygon"n; a left
// double click changes nothing.
TEST_F(FrontViewTest, LinesAndPolygonsAreDrawnPointByPoint) {
  ElementNameCounter = 0;
  Click(1, Cx, Cy + 6);  // a top press: depth 6
  for (int16_t mode : {ModeCreatePolyline, ModeCreatePolygon}) {
    SCOPED_TRACE(mode);
    EditMode = mode;
    LineInProgress = 0;
    CurrentPointCount = 0;
    const float before = RowCount;
    FClick(1, FX(0), FY(0));
    FClick(2, FX(0), FY(0));
    FClick(1, FX(10), FY(5));
    FClick(2, FX(10), FY(5));
    FClick(1, FX(20), FY(-5));
    drv::DblClick(Front());  // after a left press: nothing
    EXPECT_EQ(EditMode, mode);
    FPress(2, FX(20), FY(-5));
    FRelease(FX(20), FY(-5), 2);
    drv::DblClick(Front());
    EXPECT_EQ(EditMode, 0);
    EXPECT_EQ(InputState, 1);
    FRelease(FX(20), FY(-5), 2);
    const int32_t r = ToIndex(before) + 1;
    EXPECT_EQ(RowCount, before + 1);
    EXPECT_EQ(PointCountOf(r), 3);
    ExpectPoint(PointTable(r, 2), {10, 5, 6});
    ExpectPoint(PointTable(r, 3), {20, -5, 6});
    const bool polygon = mode == ModeCreatePolygon;
    EXPECT_EQ(MemberKindOf(r), polygon ? KindClosedPolygon : KindOpenLine);
    EXPECT_EQ(Trim(ElementTable(r).Name.str()), polygon ? "polygon2" : "line1");
    EXPECT_EQ(Trim(ElementTable(r).KindCode.str()), polygon ? "PL" : "LN");
  }
  EXPECT_EQ(Form1.Text7.Text(), "2");
}

// A polygon closed in the front view gets its closing edge in every view;
// an 81st point is refused and the line stays open.
TEST_F(FrontViewTest, APolygonClosesInEveryViewAndARowHoldsEightyPoints) {
  RedrawFourViews();
  EditMode = ModeCreatePolygon;
  LineInProgress = 0;
  CurrentPointCount = 0;
  FClick(1, FX(-30), FY(0));
  FClick(2, FX(-30), FY(0));
  FClick(1, FX(30), FY(20));
  FClick(2, FX(30), FY(20));
  FPress(2, FX(30), FY(20));
  FRelease(FX(30), FY(20), 2);
  drv::DblClick(Front());
  // Closed, the row shows in every view as the model has it.
  for (const platform::PictureBox* p : {&Top(), &Front(), &Form1.Picture3})
    EXPECT_GT(CountColour(*p, kShownLineColour), 0) << p->Name();
  EXPECT_EQ(testing_support::ViewsUnlikeAFreshRedraw(), "");

  EditMode = ModeCreatePolyline;
  LineInProgress = 0;
  CurrentPointCount = 0;
  for (int i = 0; i < 80; ++i) FClick(2, FX(float(i)), FY(0));
  const int32_t r = ToIndex(RowCount);
  EXPECT_EQ(PointCountOf(r), 80);
  drv::ClearBoxes();
  FClick(2, FX(90), FY(0));
  EXPECT_EQ(PointCountOf(r), 80);
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{"点数が上限（80点）を超えるので中止"});
  EXPECT_EQ(LineInProgress, 1);
}

// In the column edit a press on the column's point of another ring picks
// that ring; a drag moves its point in X and Y and keeps its depth.
TEST_F(FrontViewTest, AColumnDragMovesThePointOfThePickedRing) {
  const int32_t solid = AddRow(TypeSolid, KindSolidNode, {});
  ChildCountOf(solid) = 2;
  const int32_t a = AddRow(TypeMember, KindOpenLine, {{0, 0, 0}, {10, 0, 4}});
  const int32_t b = AddRow(TypeMember, KindOpenLine, {{0, 30, 0}, {10, 30, 4}});
  RedrawFourViews();
  CurrentRow = solid;
  SelectedRow = a;
  SelectedPoint = 2;
  EditMode = ModeEditColumn;
  FPress(1, FX(10), FY(30));
  EXPECT_EQ(SelectedRow, b);
  FMove(FX(14), FY(33));
  FRelease(FX(14), FY(33));
  ExpectPoint(PointTable(b, 2), {14, 33, 4});
  ExpectPoint(PointTable(a, 2), {10, 0, 4});
  FClick(2, Fx, Fy);
  EXPECT_EQ(EditMode, 0);
}

//-----------------------------------------------------------------------------
// Element, object and node edits
//-----------------------------------------------------------------------------

class FrontElementTest : public FrontViewTest {
 protected:
  void SetUp() override {
    FrontViewTest::SetUp();
    row = AddLine({{0, 0, 3}, {10, 0, 3}});
    SelectedRow = row;
    RedrawFourViews();
  }
  Point3 P(int k) const { return PointTable(row, k); }
  int32_t row = 0;
};

// A box dragged 10 right and 20 down at zoom 2 moves the element by +5 in X
// and -10 in Y; Z stays. A copy goes after the row by the same travel.
TEST_F(FrontElementTest, MoveAndCopyTakeTheBoxTravel) {
  ViewZoom = 2;
  StartElementMove();
  FClick(2, Fx, Fy);
  FClick(1, Fx + 10, Fy + 20);
  FClick(2, Fx - 70, Fy + 3);  // where the executing press lies does not matter
  ExpectPoint(P(2), {15, -10, 3});
  EXPECT_EQ(EditMode, 0);
  EXPECT_GT(CountColour(Top(), kRed), 0);

  StartElementCopy();
  FClick(2, Fx, Fy);
  FClick(1, Fx - 4, Fy - 6);
  FClick(2, Fx, Fy);
  ExpectPoint(PointTable(row + 1, 2), {13, -7, 3});
  ExpectPoint(P(2), {15, -10, 3});
  EXPECT_EQ(EditMode, 0);
}

// Three right presses scale about the pivot by target over reference
// distance in X and Y; a rotation turns counter-clockwise as the front view
// shows it and keeps its mode.
TEST_F(FrontElementTest, ScaleAndRotateAboutThePivot) {
  StartElementScale();
  FClick(2, FX(0), FY(0));    // pivot at the first point
  FClick(1, FX(0), FY(10));   // reference 10 up
  FClick(2, FX(50), FY(50));  // its place does not matter
  FClick(1, FX(20), FY(0));   // target 20 away: factor 2
  FClick(2, FX(-9), FY(9));
  ExpectPoint(P(2), {20, 0, 3});
  EXPECT_EQ(EditMode, 0);

  StartElementRotate();
  FClick(2, FX(0), FY(0));
  FClick(1, FX(10), FY(0));  // reference to the right
  FClick(2, FX(0), FY(0));
  const RubberBox box = RubberBoxFront;
  FClick(1, FX(0), FY(10));  // target straight up: +90 degrees
  // The preview box turns the same way, counter-clockwise on the screen.
  EXPECT_NEAR(RubberCornersFront(2).X, FX(0) + (box.Y1 - FY(0)), 1e-3);
  EXPECT_NEAR(RubberCornersFront(2).Y, FY(0) - (box.X2 - FX(0)), 1e-3);
  FClick(2, FX(0), FY(0));
  EXPECT_NEAR(P(2).X, 0, 1e-4);
  EXPECT_NEAR(P(2).Y, 20, 1e-4);
  EXPECT_FLOAT_EQ(P(2).Z, 3);
  EXPECT_EQ(EditMode, ModeRotateElement);
  drv::Click(Form1.Command42);  // a step back: the row from before the turn
  EXPECT_EQ(P(2).X, 20);
  EXPECT_EQ(P(2).Y, 0);
}

class FrontNodeTest : public FrontViewTest {
 protected:
  void SetUp() override {
    FrontViewTest::SetUp();
    node = AddRow(TypeGroup, KindPointSet, {}, {}, 2);
    ChildCountOf(node) = 1;
    child = AddRow(TypeElement, KindOpenLine, {{10, 2, 4}, {20, 2, 8}}, {}, 3);
    RebuildNodeTree();
    CurrentNode = float(node);
  }
  void Enter(int16_t mode) {
    EditMode = mode;
    SelectedRow = CurrentNode;
    MarkNodeBounds();
  }
  int32_t node = 0, child = 0;
};

// A node moves by the model travel between its two right presses, in X and
// Y; its scale takes the centre's depth from the last press in another view.
TEST_F(FrontNodeTest, TheNodeMovesOnXAndYAndScalesAboutTheDepthOfTheLastPress) {
  Enter(ModeMoveNode);
  FClick(2, FX(4), FY(1));
  FClick(1, FX(90), FY(90));
  FClick(2, FX(11), FY(-2));
  ExpectPoint(PointTable(child, 1), {17, -1, 4});
  EXPECT_EQ(EditMode, 0);

  Click(1, Cx, Cy + 6);  // a top press: depth 6
  Enter(ModeScaleNode);
  FClick(2, FX(17), FY(-1));  // pivot on point 1
  FClick(1, FX(17), FY(9));
  FClick(2, FX(17), FY(9));
  FClick(1, FX(17), FY(19));  // factor 2
  FClick(2, FX(0), FY(0));
  EXPECT_FLOAT_EQ(NodeCentreZ, 6);
  ExpectPoint(PointTable(child, 2), {37, -1, 10});
}

//-----------------------------------------------------------------------------
// The map rectangle
//-----------------------------------------------------------------------------

// Shown in the front view, the rectangle is dragged by its first corner and
// stored by a right press there: the node's range on X and Y, view 2, the
// message; no trace stays. Shown in another view, a front press stores nothing.
TEST_F(FrontViewTest, TheMapRectangleIsStoredWhereItIsShown) {
  const int32_t node = AddRow(TypeSolid, KindSolidNode, {}, {10, 20, 0});
  ElementTable(node).BoundsMin = {0, 0, 0};
  ElementTable(node).BoundsMax = {40, 20, 5};
  CurrentNode = float(node);
  MapBoxWidth = 100;
  MapBoxHeight = 50;
  RedrawFourViews();
  ActiveView = 1;
  drv::Click(Form1.Command70);
  drv::ClearBoxes();
  FClick(2, Fx, Fy);
  EXPECT_EQ(EditMode, ModeMapRectangle);
  EXPECT_TRUE(drv::Messages().empty());

  RedrawFourViews();
  const auto clean = PixelsOf(Front());
  ActiveView = 2;
  drv::Click(Form1.Command70);
  EXPECT_EQ(PasteCorner1XFront, Fx + 10);
  EXPECT_EQ(PasteCorner1YFront, Fy - 20);
  FPress(1, Fx + 10, Fy - 20);  // corner 1
  FMove(Fx + 15, Fy - 30);
  FRelease(Fx + 15, Fy - 30);
  FClick(2, Fx, Fy);
  ExpectPoint(PointTable(node, kMapMinSlot), {5, 10, 0});
  ExpectPoint(PointTable(node, kMapMaxSlot), {45, 30, 5});
  EXPECT_EQ(PointTable(node, kMapSettingsSlot).Y, 1);
  EXPECT_EQ(PointTable(node, kMapSettingsSlot).Z, 2);
  EXPECT_EQ(Form15.Text1.Text(), "2");
  // (Form15's load, when the press loads it, tells the node number first.)
  ASSERT_FALSE(drv::Messages().empty());
  EXPECT_EQ(drv::Messages().back(), "正面（画面２）でﾏｯﾌﾟ位置指定しました");
  EXPECT_FLOAT_EQ(MapScaleV, 50.0f / 20);
  EXPECT_EQ(PixelsOf(Front()), clean);
  EXPECT_EQ(EditMode, 0);
}

//-----------------------------------------------------------------------------
// Picks and zoom boxes
//-----------------------------------------------------------------------------

// A box across a line picks it; No searches on and ends with the message;
// an edge pick with nothing left after a rejection ends the same way.
TEST_F(FrontViewTest, PicksAskAndEndWhenNothingIsLeft) {
  const int32_t line = AddLine({{-10, 0, 0}, {10, 0, 0}});
  RedrawFourViews();
  EditMode = ModeSelectLine;
  drv::AnswerMsgBox(platform::vbYes);
  drv::Drag(Front(), 1, 0, FX(-2), FY(-5), FX(2), FY(5));
  EXPECT_EQ(SelectedRow, line);
  EXPECT_EQ(SelectedPoint, 1);
  EXPECT_EQ(LinePickView, 2);
  EXPECT_EQ(EditMode, 0);

  for (int16_t mode : {ModeSelectLine, ModeSelectEdge}) {
    SCOPED_TRACE(mode);
    drv::ClearBoxes();
    EditMode = mode;
    drv::AnswerMsgBox(platform::vbNo);
    drv::Drag(Front(), 1, 0, FX(-2), FY(-5), FX(2), FY(5));
    const auto messages = drv::Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "対象線見つかりません！");
    EXPECT_EQ(EditMode, 0);
  }
}

// The zoom box fills the picture's width with its own, from either side,
// and stops at 400 and at 0.01; only the pans of X and Y move.
TEST_F(FrontViewTest, TheZoomBoxStopsAt400AndAtAHundredth) {
  const float W = Front().ScaleWidth();
  struct Case {
    int16_t mode;
    float zoom, x1, x2, want;
  } const cases[] = {
      {ModeZoomIn, 1, Fx - W / 8, Fx + W / 8, 4},
      {ModeZoomIn, 1, Fx + W / 8, Fx - W / 8, 4},  // right to left
      {ModeZoomIn, 300, Fx, Fx + 2, 400},
      {ModeZoomOut, 0.02f, Fx, Fx + 2, 0.01f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x2 - c.x1);
    ViewZoom = c.zoom;
    ViewPanX = ViewPanY = ViewPanZ = 0;
    EditMode = c.mode;
    drv::Drag(Front(), 1, 0, c.x1, Fy, c.x2, Fy);
    EXPECT_FLOAT_EQ(ViewZoom, c.want);
    EXPECT_FLOAT_EQ(ViewPanZ, 0);
    EXPECT_EQ(Form1.Text12.Text(), platform::SingleToText(c.want));
    EXPECT_EQ(EditMode, 0);
  }
}

//-----------------------------------------------------------------------------
// Point edits
//-----------------------------------------------------------------------------

// A press beside the points brings the selected point there, relative to a
// positioned row, with its depth; a press on another point selects it; with
// no point selected nothing is placed and the row's header stays.
TEST_F(FrontViewTest, ThePointEditPlacesTheSelectedPoint) {
  const int32_t line = AddLine({{0, 0, 3}, {10, 0, 3}, {20, 10, 3}}, {5, 5, 0});
  RedrawFourViews();
  EditMode = ModeEditLinePoints;
  SelectedRow = line;
  SelectedPoint = 2;
  FClick(1, FX(25), FY(15));  // on point 3 (at its position)
  EXPECT_EQ(SelectedPoint, 3);
  FPress(1, FX(-15), FY(25));
  FMove(FX(-5), FY(35));
  FRelease(FX(-5), FY(35));
  ExpectPoint(PointTable(line, 3), {-10, 30, 3});
  const Point3 header = PointTable(line, 0);
  SelectedPoint = 0;
  FPress(1, FX(60), FY(60));
  FMove(FX(70), FY(60));
  FRelease(FX(70), FY(60));
  ExpectPoint(PointTable(line, 0), header);
  SelectedPoint = 3;
  FClick(2, FX(0), FY(0));
  EXPECT_EQ(EditMode, 0);
  EXPECT_EQ(InputState, 0);
}

// With the control lines editable a drag in the point edit moves a grid
// row's handle: one step back puts it back, one forward drags it again.
TEST_F(FrontViewTest, AControlLineDragIsOneStep) {
  const int32_t head = AddBezierSolid();
  CurrentRow = head;
  ControlLineDisplay = 1;
  const SolidRecord& s = SolidTable(ToIndex(SolidNumberOf(head)));
  const int32_t g = ToIndex(s.FirstGridRow) + 1;  // a handle row
  RedrawFourViews();
  EditMode = ModeEditLinePoints;
  SelectedRow = g;
  SelectedPoint = 4;
  const Point3 before = ControlGrid(g, 4);
  FPress(1, FX(before.X + 30), FY(before.Y + 30));
  FRelease(FX(before.X + 30), FY(before.Y + 30));
  EXPECT_FLOAT_EQ(ControlGrid(g, 4).X, before.X + 30);
  const Point3 after = ControlGrid(g, 4);
  drv::Click(Form1.Command42);  // a step back: the handle where it was
  ExpectPoint(ControlGrid(g, 4), before);
  drv::Click(Form1.Command41);  // and forward: dragged again
  ExpectPoint(ControlGrid(g, 4), after);
  EXPECT_TRUE(drv::Messages().empty());
}

//-----------------------------------------------------------------------------
// Camera, templates and keys
//-----------------------------------------------------------------------------

// Dragging the apex turns the third camera angle about the target; the
// middle of the axis moves the eye in X and Y by the mouse's offset at the
// symbol's scale.
TEST_F(FrontViewTest, TheCameraSymbolTurnsAndMovesInTheFrontPlane) {
  EyeX = EyeY = EyeZ = 0;
  // Looking along X, so that the symbol's axis lies across the front view.
  CameraAngle1 = CameraAngle3 = 0;
  CameraAngle2 = 90;
  CameraAngleCopy1 = CameraAngleCopy3 = 0;
  CameraAngleCopy2 = 90;
  ProjectionDistance = 40;
  ConeWidth = ConeHeight = 20;
  ViewCone(1) = {0, 0, 0};  // the eye form of that cone
  ViewCone(2) = {0, 0, -20};
  ViewCone(3) = {0, 0, -40};
  ViewCone(4) = {-10, 10, -40};
  ViewCone(5) = {10, 10, -40};
  ViewCone(6) = {10, -10, -40};
  ViewCone(7) = {-10, -10, -40};
  ViewZoom = 2;
  ConeShown = 0;
  ConeView = 2;  // last drawn in the front view, in the eye form
  ConeEditState3 = ConeEditState4 = 3;
  ToggleViewConeMode(2);  // shown, mode 15
  ASSERT_EQ(EditMode, ModeEditCamera);
  const ScreenPoint middle = ConeScreenFront(2);
  const float scale = ConeSymbolScale;
  FPress(1, middle.X, middle.Y);
  EXPECT_EQ(ConeEditState3, 2);
  FMove(middle.X + 8, middle.Y - 4);
  FRelease(middle.X + 8, middle.Y - 4);
  EXPECT_FLOAT_EQ(EyeX, 8 / scale);
  EXPECT_FLOAT_EQ(EyeY, 4 / scale);
  EXPECT_FLOAT_EQ(EyeZ, 0);
  EXPECT_EQ(ConeView, 2);

  const ScreenPoint apex = ConeScreenFront(1), target = ConeScreenFront(3);
  FPress(1, apex.X, apex.Y);
  EXPECT_EQ(ConeEditState3, 1);
  // A quarter turn about the target, at the same distance.
  const float dx = apex.X - target.X, dy = apex.Y - target.Y;
  FMove(target.X - dy, target.Y + dx);
  FRelease(target.X - dy, target.Y + dx);
  EXPECT_NEAR(std::fabs(ViewAngleZ), 90, 1e-3);
}

// The first left press lays the template at the press and a drag moves it;
// the right press makes the shape where the template stands.
TEST_F(FrontViewTest, TemplatesMakeTheirShapesWhereTheyStand) {
  for (int16_t mode : {ModeCreateCircle, ModeCreateSquare, ModeCreateSphere, ModeCreateCylinder}) {
    SCOPED_TRACE(mode);
    RedrawFourViews();
    EditMode = mode;
    PrimitiveInProgress = 0;
    const int32_t r = ToIndex(RowCount) + 1;
    FPress(1, FX(10), FY(10));
    FMove(FX(30), FY(20));
    FRelease(FX(30), FY(20));
    FClick(2, FX(0), FY(0));
    EXPECT_EQ(EditMode, 0);
    ASSERT_GE(RowCount, r);
    ExpectPoint(ElementTable(r).Position, {30, 20, 0});
    if (mode == ModeCreateCircle) {
      EXPECT_EQ(Trim(ElementTable(r).KindCode.str()), "CR");
    }
    if (mode == ModeCreateSquare) {
      EXPECT_EQ(Trim(ElementTable(r).Name.str()), "squue");
    }
    if (mode == ModeCreateCylinder) {
      EXPECT_FLOAT_EQ(CylinderHeight, Front().ScaleHeight() * 0.8f);
    }
  }
}

// Shift with any key sets the flag of the free-handle drags; releasing any
// key clears it.
TEST_F(FrontViewTest, KeysKeepTheShiftFlag) {
  ShiftHeld = 0;
  drv::KeyDown(Front(), 65, 0);
  EXPECT_EQ(ShiftHeld, 0);
  drv::KeyDown(Front(), 16, 1);
  EXPECT_EQ(ShiftHeld, 1);
  drv::KeyDown(Front(), 65, 3);
  EXPECT_EQ(ShiftHeld, 1);
  drv::KeyUp(Front(), 65, 1);
  EXPECT_EQ(ShiftHeld, 0);
}

}  // namespace
}  // namespace selkirn::testtopview
