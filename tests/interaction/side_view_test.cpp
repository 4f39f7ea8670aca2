// The side view's handlers as the user works with them: lines and
// polygons, the element edits, the map rectangle, the point edit of a plain
// row, the templates and the mouse readout, all through Form1.Picture3.
#include "camera/view_cone_edit.h"
#include "creation/creation_state.h"
#include "editing/node_bounds.h"
#include "editing/edit_commands.h"
#include "interaction/top_view_state.h"
#include "model/bounds.h"
#include "model/state.h"
#include "platform/dialogs.h"
#include "render/form15.h"
#include "render/map_paste_rect.h"
#include "top_view_fixture.h"

namespace selkirn::testtopview {
namespace {

constexpr platform::Color kRed = platform::RGB(255, 0, 0);

class SideViewTest : public TopViewTest {
 protected:
  void SetUp() override {
    TopViewTest::SetUp();
    Sx = ViewCentreXSide;
    Sy = ViewCentreYSide;
  }
  platform::PictureBox& Side() { return Form1.Picture3; }
  void SPress(int16_t button, float x, float y) { drv::MouseDown(Side(), button, 0, x, y); }
  void SMove(float x, float y) { drv::MouseMove(Side(), 1, 0, x, y); }
  void SRelease(float x, float y, int16_t button = 1) { drv::MouseUp(Side(), button, 0, x, y); }
  void SClick(int16_t button, float x, float y) {
    SPress(button, x, y);
    SRelease(x, y, button);
  }
  // The pixel of model point (., y, z) of a row without a position, at zoom 1:
  // Z grows to the left, Y upwards.
  float SX(float z) const { return Sx - z; }
  float SY(float y) const { return Sy - y; }

  float Sx = 0, Sy = 0;
};

// Right presses add points on Y and Z with the X of the last top press; a
// right double click closes the row; the top and front views show the
// committed segments in red.
TEST_F(SideViewTest, LinesAndPolygonsAreDrawnPointByPoint) {
  ElementNameCounter = 0;
  Click(1, Cx + 6, Cy);  // a top press: X 6
  for (int16_t mode : {ModeCreatePolyline, ModeCreatePolygon}) {
    SCOPED_TRACE(mode);
    RedrawFourViews();
    EditMode = mode;
    LineInProgress = 0;
    CurrentPointCount = 0;
    const float before = RowCount;
    SClick(1, SX(0), SY(0));
    SClick(2, SX(0), SY(0));
    SClick(1, SX(10), SY(5));
    SClick(2, SX(10), SY(5));
    EXPECT_GT(CountColour(Top(), kRed), 0);
    EXPECT_GT(CountColour(Form1.Picture2, kRed), 0);
    SClick(1, SX(20), SY(-5));
    drv::DblClick(Side());  // after a left press: nothing
    EXPECT_EQ(EditMode, mode);
    SPress(2, SX(20), SY(-5));
    SRelease(SX(20), SY(-5), 2);
    drv::DblClick(Side());
    EXPECT_EQ(EditMode, 0);
    SRelease(SX(20), SY(-5), 2);
    const int32_t r = ToIndex(before) + 1;
    EXPECT_EQ(RowCount, before + 1);
    EXPECT_EQ(PointCountOf(r), 3);
    ExpectPoint(PointTable(r, 2), {6, 5, 10});
    ExpectPoint(PointTable(r, 3), {6, -5, 20});
    const bool polygon = mode == ModeCreatePolygon;
    EXPECT_EQ(MemberKindOf(r), polygon ? KindClosedPolygon : KindOpenLine);
    EXPECT_EQ(Trim(ElementTable(r).Name.str()), polygon ? "polygon2" : "line1");
  }
}

// A box dragged 10 right and 20 down moves the element by -10 in Z and -20
// in Y; X stays. A copy goes after the row by the same kind of travel.
TEST_F(SideViewTest, MoveAndCopyTakeTheBoxTravelOnZAndY) {
  const int32_t row = AddLine({{3, 0, 0}, {3, 0, 10}});
  SelectedRow = row;
  RedrawFourViews();
  StartElementMove();
  SClick(2, Sx, Sy);
  SClick(1, Sx + 10, Sy + 20);
  SClick(2, Sx - 70, Sy + 3);
  ExpectPoint(PointTable(row, 2), {3, -20, 0});
  EXPECT_EQ(EditMode, 0);
  EXPECT_GT(CountColour(Top(), kRed), 0);

  StartElementCopy();
  SClick(2, Sx, Sy);
  SClick(1, Sx - 4, Sy - 6);
  SClick(2, Sx, Sy);
  ExpectPoint(PointTable(row + 1, 2), {3, -14, 4});
  ExpectPoint(PointTable(row, 2), {3, -20, 0});
}

// A rotation turns counter-clockwise as the side view shows it, about X,
// and keeps its mode; a scale takes target over reference distance.
TEST_F(SideViewTest, ScaleAndRotateAboutThePivot) {
  const int32_t row = AddLine({{3, 0, 0}, {3, 0, -10}});
  SelectedRow = row;
  RedrawFourViews();
  StartElementRotate();
  SClick(2, SX(0), SY(0));
  SClick(1, SX(-10), SY(0));  // reference to the right
  SClick(2, SX(0), SY(0));
  SClick(1, SX(0), SY(10));  // target straight up: a quarter turn
  SClick(2, SX(0), SY(0));
  EXPECT_FLOAT_EQ(PointTable(row, 2).X, 3);
  EXPECT_NEAR(PointTable(row, 2).Y, 10, 1e-4);
  EXPECT_NEAR(PointTable(row, 2).Z, 0, 1e-4);
  EXPECT_EQ(EditMode, ModeRotateElement);

  StartElementScale();
  SClick(2, SX(0), SY(0));
  SClick(1, SX(0), SY(5));  // reference 5 up
  SClick(2, SX(0), SY(5));
  SClick(1, SX(15), SY(0));  // target 15 away: factor 3
  SClick(2, SX(0), SY(0));
  EXPECT_NEAR(PointTable(row, 2).Y, 30, 1e-4);
  EXPECT_FLOAT_EQ(PointTable(row, 2).X, 3);
  EXPECT_EQ(EditMode, 0);
}

// A node moves by the model travel between its two right presses, on Z and
// Y; its scale takes the centre's X from the last press in another view.
TEST_F(SideViewTest, TheNodeMovesOnZAndYAndScalesAboutTheXOfTheLastPress) {
  const int32_t node = AddRow(TypeGroup, KindPointSet, {}, {}, 2);
  ChildCountOf(node) = 1;
  const int32_t child = AddRow(TypeElement, KindOpenLine, {{10, 2, 4}, {20, 2, 8}}, {}, 3);
  RebuildNodeTree();
  CurrentNode = float(node);
  auto enter = [&](int16_t mode) {
    EditMode = mode;
    SelectedRow = CurrentNode;
    MarkNodeBounds();
  };
  enter(ModeMoveNode);
  SClick(2, SX(4), SY(1));
  SClick(1, SX(90), SY(90));
  SClick(2, SX(11), SY(-2));
  ExpectPoint(PointTable(child, 1), {10, -1, 11});
  EXPECT_EQ(EditMode, 0);

  Click(1, Cx + 6, Cy);  // a top press: X 6
  enter(ModeScaleNode);
  SClick(2, SX(11), SY(-1));  // pivot on point 1
  SClick(1, SX(11), SY(9));
  SClick(2, SX(11), SY(9));
  SClick(1, SX(11), SY(19));  // factor 2
  SClick(2, SX(0), SY(0));
  EXPECT_FLOAT_EQ(NodeCentreX, 6);
  ExpectPoint(PointTable(child, 2), {34, -1, 19});
}

// A press on the middle of the symbol's axis moves the eye on Z and Y by
// the mouse's offset at the symbol's scale; the side view's own edit state
// records what was grabbed.
TEST_F(SideViewTest, TheCameraEyeMovesInTheSidePlane) {
  EyeX = EyeY = EyeZ = 0;
  CameraAngle1 = CameraAngle2 = CameraAngle3 = 0;
  CameraAngleCopy1 = CameraAngleCopy2 = CameraAngleCopy3 = 0;
  ProjectionDistance = 40;
  ConeWidth = ConeHeight = 20;
  ViewCone(1) = {0, 0, 0};
  ViewCone(2) = {0, 0, -20};
  ViewCone(3) = {0, 0, -40};
  ViewCone(4) = {-10, 10, -40};
  ViewCone(5) = {10, 10, -40};
  ViewCone(6) = {10, -10, -40};
  ViewCone(7) = {-10, -10, -40};
  ViewZoom = 2;
  ConeShown = 0;
  ConeView = 3;
  ConeEditState5 = ConeEditState6 = 3;
  ToggleViewConeMode(3);
  ASSERT_EQ(EditMode, ModeEditCamera);
  const ScreenPoint middle = ConeScreenSide(2);
  const float scale = ConeSymbolScale;
  SPress(1, middle.X, middle.Y);
  EXPECT_EQ(ConeEditState5, 2);
  SMove(middle.X + 8, middle.Y - 4);
  SRelease(middle.X + 8, middle.Y - 4);
  EXPECT_FLOAT_EQ(EyeZ, -8 / scale);
  EXPECT_FLOAT_EQ(EyeY, 4 / scale);
  EXPECT_FLOAT_EQ(EyeX, 0);
  EXPECT_EQ(ConeView, 3);
  SClick(2, Sx, Sy);
  EXPECT_EQ(EditMode, 0);
}

// A middle press in an element edit neither steps the edit nor changes the
// row.
TEST_F(SideViewTest, AMiddlePressLeavesAnElementEditAsItWas) {
  const int32_t row = AddLine({{3, 0, 0}, {3, 0, -10}});
  SelectedRow = row;
  StartElementMove();
  LastButton = 1;
  SClick(4, Sx, Sy);
  EXPECT_EQ(LastButton, 1);
  EXPECT_EQ(EditModeStep, 1);
  EXPECT_EQ(PointTable(row, 2).Z, -10);
}

// Shown in the side view, the rectangle dragged by its first corner is
// stored by a right press there: the node's range on Z and Y, view 3 and
// the side view's message, with no trace left.
TEST_F(SideViewTest, TheMapRectangleIsStoredOnZAndY) {
  const int32_t node = AddRow(TypeSolid, KindSolidNode, {}, {0, 20, 10});
  ElementTable(node).BoundsMin = {0, 0, 0};
  ElementTable(node).BoundsMax = {5, 20, 40};
  CurrentNode = float(node);
  MapBoxWidth = 100;
  MapBoxHeight = 50;
  RedrawFourViews();
  const auto clean = PixelsOf(Side());
  ActiveView = 3;
  drv::Click(Form1.Command70);
  SPress(1, PasteCorner1XSide, PasteCorner1YSide);  // corner 1
  SMove(PasteCorner1XSide - 5, PasteCorner1YSide - 10);
  SRelease(PasteCorner1XSide - 5, PasteCorner1YSide - 10);
  drv::ClearBoxes();
  SClick(2, Sx, Sy);
  const Point3 min = PointTable(node, kMapMinSlot), max = PointTable(node, kMapMaxSlot);
  // Corner 1 went 5 left (Z + 5) and 10 up (Y + 10), and corner 2 with it;
  // X keeps the range the command took from the bounds.
  ExpectPoint(min, {0, 10, 5});
  ExpectPoint(max, {5, 30, 45});
  EXPECT_FLOAT_EQ(MapScaleV, 50.0f / 20);
  EXPECT_EQ(PointTable(node, kMapSettingsSlot).Y, 1);
  EXPECT_EQ(PointTable(node, kMapSettingsSlot).Z, 3);
  EXPECT_EQ(Form15.Text1.Text(), "3");
  ASSERT_FALSE(drv::Messages().empty());  // the paste window's first showing names the node first
  EXPECT_EQ(drv::Messages().back(), "側面（画面３）でﾏｯﾌﾟ位置指定しました");
  EXPECT_EQ(PixelsOf(Side()), clean);
  EXPECT_EQ(EditMode, 0);
}

// The point edit of a plain row: a press on a point selects it, a press
// beside the points brings the selected point to the mouse and a drag moves
// it on Y and Z at its row's position, keeping its X.
TEST_F(SideViewTest, ThePointEditMovesYAndZAndKeepsX) {
  const int32_t line = AddLine({{3, 0, 0}, {3, 0, 10}, {3, 10, 20}}, {0, 5, 5});
  RedrawFourViews();
  EditMode = ModeEditLinePoints;
  SelectedRow = line;
  SelectedPoint = 2;
  SClick(1, SX(25), SY(15));  // on point 3 (at its position)
  EXPECT_EQ(SelectedPoint, 3);
  SPress(1, SX(-15), SY(25));
  SMove(SX(-5), SY(35));
  SRelease(SX(-5), SY(35));
  ExpectPoint(PointTable(line, 3), {3, 30, -10});
  SClick(2, SX(0), SY(0));
  EXPECT_EQ(EditMode, 0);
}

// The first left press lays the template at the press, sized by the side
// picture, and a drag moves it; the right press makes the shape where the
// template stands, in the plane X = 0.
TEST_F(SideViewTest, TemplatesMakeTheirShapesWhereTheyStand) {
  for (int16_t mode : {ModeCreateCircle, ModeCreateSquare, ModeCreateSphere, ModeCreateCylinder}) {
    SCOPED_TRACE(mode);
    RedrawFourViews();
    EditMode = mode;
    PrimitiveInProgress = 0;
    const int32_t r = ToIndex(RowCount) + 1;
    SPress(1, SX(10), SY(10));
    if (mode != ModeCreateSquare) { EXPECT_FLOAT_EQ(TemplateRadius, Side().ScaleHeight() / 4); }
    SMove(SX(30), SY(20));
    SRelease(SX(30), SY(20));
    if (mode == ModeCreateCylinder) { EXPECT_EQ(TemplateActive, 3); }
    SClick(2, SX(0), SY(0));
    EXPECT_EQ(EditMode, 0);
    ASSERT_GE(RowCount, r);
    ExpectPoint(ElementTable(r).Position, {0, 20, 30});
    if (mode == ModeCreateCylinder) { EXPECT_FLOAT_EQ(CylinderHeight, Side().ScaleHeight() * 0.8f); }
  }
}

// Every move shows the mouse's Y and Z (the X box stays) and gives back the
// default pointer for the sizing one.
TEST_F(SideViewTest, AMoveShowsYAndZAndResetsTheSizingPointer) {
  Form1.Text14.SetText("x");
  Form1.SetMousePointer(platform::PointerSizeAll);
  drv::MouseMove(Side(), 0, 0, SX(7), SY(-3));
  EXPECT_EQ(Form1.Text14.Text(), "x");
  EXPECT_EQ(Form1.Text15.Text(), "-3");
  EXPECT_EQ(Form1.Text16.Text(), "7");
  EXPECT_EQ(Form1.MousePointer(), platform::PointerDefault);
  EXPECT_EQ(DragState, 0);
}

}  // namespace
}  // namespace selkirn::testtopview
