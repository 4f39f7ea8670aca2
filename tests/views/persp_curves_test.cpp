// The perspective view's Bezier curves: solids as the curves of their knot
// rows and knot columns, Bezier outlines, one control row, the selected
// column and the XOR column of a column drag.
#include "persp_fixture.h"
#include "views/view_mapping.h"

namespace selkirn::testviews {
namespace {

class PerspCurvesTest : public PerspTest {
 protected:
  // Grid row g of solid s as a closed square ring of side 80 about the
  // centre: knots at the corners in columns 1, 4, 7, 10, the handles at the
  // thirds of each edge, and with 13 columns the first knot again in 13.
  static void SquareRing(int s, int g, int columns) {
    const Point3 knots[4] = {{-40, -40, 0}, {40, -40, 0}, {40, 40, 0}, {-40, 40, 0}};
    for (int e = 0; e < 4; ++e) {
      const Point3 a = knots[e], b = knots[(e + 1) % 4];
      for (int i = 0; i < 3; ++i)
        ControlGrid(g, 3 * e + 1 + i) = {a.X + (b.X - a.X) * float(i) / 3, a.Y + (b.Y - a.Y) * float(i) / 3, 0};
    }
    if (columns == 13) ControlGrid(g, 13) = knots[0];
    SolidTable(s).Columns = float(columns);
    SolidTable(s).Rows = 1;
    SolidTable(s).FirstGridRow = SolidTable(s).LastGridRow = float(g);
  }
};

// Knot rows 10 and 13 and knot columns 1 and 4 of the net, not the handle
// rows and not the member's own points; the drawer leaves the solid it drew
// as the current one.
TEST_F(PerspCurvesTest, TheRepaintDrawsABezierSolidAsTheCurvesOfItsNet) {
  AddBezierSolid(KindOpenLine);
  CurrentSolidColumns = CurrentFirstGridRow = CurrentPointCount = 0;
  RedrawPerspView();
  EXPECT_EQ(At4(cx, cy), kCurveGreen);       // knot row 10, y = 0
  EXPECT_EQ(At4(cx, cy - 30), kCurveGreen);  // knot row 13, y = 40
  EXPECT_EQ(At4(cx - 30, cy - 15), kCurveGreen);  // knot columns
  EXPECT_EQ(At4(cx + 30, cy - 15), kCurveGreen);
  EXPECT_EQ(At4(cx, cy - 10), platform::kWhite);  // handle row 11
  EXPECT_EQ(At4(cx, cy + 30), platform::kWhite);  // the member's points
  EXPECT_EQ(CountColour(Form1.Picture4, kBlue), 0);
  EXPECT_EQ(CurrentSolidColumns, 4);
  EXPECT_EQ(CurrentFirstGridRow, 10);
  EXPECT_EQ(CurrentPointCount, 2);

  HighlightElementPersp(2);
  EXPECT_EQ(At4(cx, cy), kRed);
  EXPECT_EQ(CountColour(Form1.Picture4, kCurveGreen), 0);
}

// The node rotation turns the solid alone, for that drawing: the display's
// rotation is unchanged and a second repaint gives the same picture.
TEST_F(PerspCurvesTest, ABezierSolidIsTurnedByItsNodeRotation) {
  const int32_t node = AddBezierSolid(KindOpenLine);
  PointTable(node, 5) = {0, 0, 90};  // knot row 10 now runs up the picture
  AddElement(KindOpenLine, {{-40, -40, 0}, {40, -40, 0}});
  RedrawPerspView();
  EXPECT_EQ(At4(cx, cy - 20), kCurveGreen);
  EXPECT_EQ(At4(cx + 20, cy), platform::kWhite);
  EXPECT_EQ(At4(cx + 20, cy + 30), kBlue);  // the plain line is not turned
  EXPECT_EQ(ObjectRotationZ, 0);
  const std::vector<uint32_t> first = PixelsOf(Form1.Picture4);
  RedrawPerspView();
  EXPECT_EQ(PixelsOf(Form1.Picture4), first);
}

// A closed row ends on its first knot, through the closing segment when its
// count is a multiple of 3; an open row of 12 control points has three
// segments only. The left edge is the fourth segment.
TEST_F(PerspCurvesTest, AControlRowIsClosedByItsKindAndItsCount) {
  struct Case {
    float kind;
    int columns;
    bool leftEdge;
  } const cases[] = {{KindClosedPolygon, 12, true}, {KindClosedPolygon, 13, true},
                     {KindOpenLine, 13, true},      {KindOpenLine, 12, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns);
    RowCount = 1;
    Form1.Picture4.Cls();
    const int32_t node = AddBezierSolid(c.kind);
    SquareRing(1, 20, c.columns);
    DrawBezierRowPersp(0, 0, 0, node, 20);
    EXPECT_EQ(At4(cx, cy + 30), kCurveGreen);   // the first edge
    EXPECT_EQ(At4(cx + 30, cy), kCurveGreen);   // the second
    EXPECT_EQ(At4(cx - 30, cy), c.leftEdge ? kCurveGreen : platform::kWhite);
  }
}

// A control point at depth -F has no projection: the segment through it is
// left out and the curve goes on from the next segment; nothing else is drawn.
TEST_F(PerspCurvesTest, ASegmentWithoutAProjectionBreaksTheCurve) {
  const int32_t node = AddBezierSolid(KindClosedPolygon);
  SquareRing(1, 20, 12);
  ControlGrid(20, 8).Z = 400;  // a handle of the third, upper edge
  DrawBezierRowPersp(0, 0, 0, node, 20);
  EXPECT_EQ(At4(cx, cy + 30), kCurveGreen);
  EXPECT_EQ(At4(cx - 30, cy), kCurveGreen);  // the segment after the gap
  EXPECT_EQ(At4(cx, cy - 30), platform::kWhite);
  EXPECT_LE(CountColour(Form1.Picture4, kCurveGreen), 3 * 61 + 4);
}

// The picked member's knot row in red: member n is grid row first + 3n - 3.
TEST_F(PerspCurvesTest, ThePickedMemberShowsItsKnotRow) {
  const int32_t node = AddBezierSolid(KindOpenLine, 4, 7);
  ChildCountOf(node) = 2;
  testing_support::AppendTestRow("*m", 3, TypeMember, KindOpenLine, 2);
  CurrentRow = node;
  DrawSelectedBezierRowPersp(0, 0, 0, node + 2);
  EXPECT_EQ(CurrentControlRow, 4);
  EXPECT_EQ(At4(cx, cy - 15), kRed);  // grid row 13, y = 20
  EXPECT_EQ(At4(cx, cy), platform::kWhite);
  DrawSelectedBezierRowPersp(0, 0, 0, node);
  EXPECT_EQ(CurrentControlRow, 1);
  EXPECT_EQ(At4(cx, cy), kRed);

  Form1.Picture4.Cls();
  CurrentRow = node + 1;  // a member is no solid: nothing drawn
  DrawSelectedBezierRowPersp(0, 0, 0, node + 2);
  EXPECT_EQ(CurrentControlRow, 1);
  EXPECT_EQ(CountColour(Form1.Picture4, kRed), 0);
}

// The selected knot column in red; the XOR column of a drag (k below 1 is
// the first column) erases itself when drawn again, for any member kind.
TEST_F(PerspCurvesTest, TheSelectedAndTheDraggedKnotColumn) {
  const int32_t node = AddBezierSolid(KindOpenLine);
  DrawSelectedColumnPersp(0, 0, 0, node, 2);
  EXPECT_EQ(At4(cx + 30, cy - 15), kRed);
  EXPECT_EQ(At4(cx - 30, cy - 15), platform::kWhite);

  MemberKindOf(node + 1) = KindPointSet;
  CurrentRow = node;
  RedrawPerspView();
  const std::vector<uint32_t> before = PixelsOf(Form1.Picture4);
  int32_t k = 0;
  DrawBezierColumnXorPersp(0, 255, 255, 0, 0, 0, node + 1, k);
  EXPECT_EQ(k, 1);
  EXPECT_EQ(CurrentControlColumn, 1);
  EXPECT_EQ(Form1.Picture4.DrawMode, platform::DrawXorPen);
  EXPECT_EQ(At4(cx - 30, cy - 15), kRed);  // cyan over white: a kind 0 net is drawn all the same
  DrawBezierColumnXorPersp(0, 255, 255, 0, 0, 0, node + 1, k);
  EXPECT_EQ(PixelsOf(Form1.Picture4), before);

  CurrentRow = AddElement(KindOpenLine, {});  // no Bezier solid: nothing
  k = 2;
  DrawBezierColumnXorPersp(0, 255, 255, 0, 0, 0, node + 1, k);
  EXPECT_EQ(CurrentControlColumn, 4);
  EXPECT_EQ(PixelsOf(Form1.Picture4), before);
}

// An element of kind 5 shows the closed curve of its own net, not its points.
TEST_F(PerspCurvesTest, ABezierOutlineIsDrawnAsItsNet) {
  const int32_t r = AddElement(KindBezierOutline, {{-20, -20, 0}, {20, -20, 0}, {0, 20, 0}});
  SolidNumberOf(r) = 2;
  SquareRing(2, 30, 13);
  RedrawPerspView();
  EXPECT_EQ(At4(cx - 30, cy), kCurveGreen);
  EXPECT_EQ(At4(cx, cy - 30), kCurveGreen);
  EXPECT_EQ(At4(cx, cy + 15), platform::kWhite);  // the stored triangle
  EXPECT_EQ(CountColour(Form1.Picture4, kBlue), 0);
}

// A user drags a knot of the Bezier solid's member in the top view: the
// perspective view follows with the row's curve under the XOR pen, each
// step taking the last one's curve away, so that only the first and the
// last shape stay XORed into the picture.
TEST_F(PerspCurvesTest, AKnotDraggedInTheTopViewFollowsInThePerspectiveView) {
  ViewZoom = 1;
  ViewPanX = ViewPanY = ViewPanZ = 0;
  CrossHalfSize = 0;
  SetViewCentre(TopView());
  const float tx = ViewCentreXTop, ty = ViewCentreYTop;
  const int32_t node = AddBezierSolid(KindOpenLine);
  platform::Table<Point3, 5> first;
  for (int c = 1; c <= 4; ++c) first(c) = ControlGrid(10, c);
  CurrentRow = node;
  SelectedRow = node + 1;
  SelectedPoint = 2;
  EditMode = ModeEditLinePoints;
  RedrawTopView();
  RedrawPerspView();
  const std::vector<uint32_t> before = PixelsOf(Form1.Picture4);
  platform::PictureBox& top = Form1.Picture1;
  platform::testing::MouseDown(top, 1, 0, tx - 40, ty);
  platform::testing::MouseMove(top, 1, 0, tx - 40, ty + 10);
  platform::testing::MouseMove(top, 1, 0, tx - 40, ty + 20);
  platform::testing::MouseUp(top, 1, 0, tx - 40, ty + 20);
  ASSERT_FLOAT_EQ(ControlGrid(10, 1).Z, 20);

  Form1.Picture4.DrawMode = platform::DrawXorPen;
  DrawBezierRowPersp(0, 0, 0, node, 10);  // the last shape taken away
  for (int c = 1; c <= 4; ++c) ControlGrid(10, c) = first(c);
  DrawBezierRowPersp(0, 0, 0, node, 10);  // and the first
  EXPECT_EQ(PixelsOf(Form1.Picture4), before);
}

}  // namespace
}  // namespace selkirn::testviews
