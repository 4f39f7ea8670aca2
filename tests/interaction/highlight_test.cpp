// The highlights drawn over a view: a node member row by its kind, and the
// curve of a picked control row of a Bezier solid.
#include "geometry/bezier.h"
#include "interaction/curve_highlight.h"
#include "interaction/node_member_draw.h"
#include "pick_fixture.h"

namespace selkirn::testpick {
namespace {

const platform::Color kRed = platform::RGB(255, 0, 0);

class HighlightTest : public DrawingTest {};

//-----------------------------------------------------------------------------
// Node members
//-----------------------------------------------------------------------------

TEST_F(HighlightTest, ANodeMemberIsDrawnByItsKind) {
  struct Case {
    const char* what;
    float kind;
    std::vector<Point3> points;
    int pixels;
  };
  const Case cases[] = {
      {"three single pixels", KindPointSet, {{0, 0, 0}, {5, 0, 0}, {9, 0, 9}}, 3},
      {"an open line of one point has no line", KindOpenLine, {{0, 0, 0}}, 0},
      {"a polygon of one point is one pixel", KindClosedPolygon, {{0, 0, 0}}, 1},
      {"a polygon of two points draws there and back", KindClosedPolygon, {{0, 0, 0}, {10, 0, 0}}, 11},
      {"a closed Bezier outline is a polygon through its points", KindBezierOutline,
       {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, 40},
      {"a cylinder node row draws nothing", KindBezierCylinderNode, {{0, 0, 0}, {10, 0, 0}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Form1.Picture1.Cls();
    const int32_t row = AddRow(TypeElement, c.kind, {});
    PointCountOf(row) = float(c.points.size());
    for (size_t i = 0; i < c.points.size(); ++i) PointTable(row, int32_t(i + 1)) = c.points[i];
    DrawNodeMemberTop(255, 0, 0, row, row);
    EXPECT_EQ(CountColour(Form1.Picture1, kRed), c.pixels);
    EXPECT_EQ(Form1.Picture1.DrawMode, platform::DrawXorPen);
  }
}

TEST_F(HighlightTest, ANodeMemberIsPlacedByThePositionRowInEachView) {
  const int32_t head = AddRow(TypeSolid, KindSolidNode, {}, {10, 20, 30});
  const int32_t member = AddRow(TypeMember, KindPointSet, {{1, 2, 3}}, {500, 500, 500});
  // w = (11, 22, 33): top (172 + 11, 128.5 + 33), front (172 + 11, 124.5 - 22),
  // side (180.5 - 33, 124.5 - 22); halves round up.
  DrawNodeMemberTop(255, 0, 0, head, member);
  DrawNodeMemberFront(255, 0, 0, head, member);
  DrawNodeMemberSide(255, 0, 0, head, member);
  EXPECT_EQ(At(Form1.Picture1, 183, 162), kRed);
  EXPECT_EQ(At(Form1.Picture2, 183, 103), kRed);
  EXPECT_EQ(At(Form1.Picture3, 148, 103), kRed);
  EXPECT_FLOAT_EQ(CurrentPointCount, 1);
}

TEST_F(HighlightTest, TwoNodeMemberCallsKeepTheRowAndRestoreTheCursorCross) {
  CursorXTop = 100, CursorYTop = 100;
  const int32_t row = AddRow(TypeElement, KindOpenLine, {{0, 0, 0}, {10, 0, 0}});
  DrawNodeMemberTop(255, 0, 0, row, row);
  EXPECT_EQ(At(Form1.Picture1, 98, 100), platform::RGB(0, 255, 255));  // white XOR red
  EXPECT_FLOAT_EQ(RedrawCrossXTop, 100);
  DrawNodeMemberTop(255, 0, 0, row, row);
  EXPECT_EQ(At(Form1.Picture1, 98, 100), platform::kWhite);
  EXPECT_EQ(CountColour(Form1.Picture1, kRed), 10);
}

//-----------------------------------------------------------------------------
// Curves of control rows
//-----------------------------------------------------------------------------

// A Bezier solid of `columns` control points per row on grid rows 1..rows;
// row g lies along X at z = 10 (g - 1), its controls evenly spaced, so each
// curve is the straight line from x = 0 to x = 10 (columns - 1).
int32_t AddStraightNet(int columns, int rows, float kind) {
  const int32_t head = PickTest::AddBezierSolid(columns, rows, 1, kind, 2);
  for (int g = 1; g <= rows; ++g) {
    for (int i = 1; i <= columns; ++i) ControlGrid(g, i) = {10.0f * (i - 1), 0, 10.0f * (g - 1)};
  }
  CurrentRow = head;
  return head;
}

int RedInRow(const platform::PictureBox& p, int y) {
  int n = 0;
  for (int x = 0; x < int(p.ScaleWidth()); ++x) n += p.Point(float(x), float(y)) == kRed;
  return n;
}

TEST_F(HighlightTest, AGridRowCurveIsOnePolylineThroughItsSamples) {
  BezierStep = 0.2f;
  AddStraightNet(7, 3, KindOpenLine);
  DrawGridRowCurveTop(255, 0, 0, 2);
  // Grid row 2 at z = 10: the line from x = 0 to x = 60 (the last pixel
  // is the end of a line and stays out), nothing else.
  EXPECT_EQ(RedInRow(Form1.Picture1, 139), 60);
  EXPECT_EQ(CountColour(Form1.Picture1, kRed), 60);
  EXPECT_EQ(At(Form1.Picture1, 172, 139), kRed);
  EXPECT_EQ(Form1.Picture1.DrawMode, platform::DrawCopyPen);
  EXPECT_FLOAT_EQ(CurrentSolidColumns, 7);
  EXPECT_FLOAT_EQ(CurrentLastGridRow, 3);
}

TEST_F(HighlightTest, AClosedRowCurveReturnsToItsFirstColumn) {
  BezierStep = 0.2f;
  const int32_t head = AddStraightNet(9, 1, KindClosedPolygon);
  // Three knots of a triangle with handles on its sides.
  const Point3 knots[] = {{0, 0, 0}, {60, 0, 0}, {60, 0, 60}};
  for (int k = 0; k < 3; ++k) {
    const Point3 a = knots[k], b = knots[(k + 1) % 3];
    for (int j = 0; j < 3; ++j) {
      const float t = j / 3.0f;
      ControlGrid(1, 3 * k + 1 + j) = {a.X + t * (b.X - a.X), 0, a.Z + t * (b.Z - a.Z)};
    }
  }
  DrawGridRowCurveTop(255, 0, 0, 1);
  EXPECT_EQ(At(Form1.Picture1, 172 + 30, 129 + 30), kRed);  // on the closing side
  // Drawn open, the same net has no closing side.
  Form1.Picture1.Cls();
  MemberKindOf(head + 1) = KindOpenLine;
  DrawGridRowCurveTop(255, 0, 0, 1);
  EXPECT_EQ(At(Form1.Picture1, 172 + 30, 129 + 30), platform::kWhite);
  EXPECT_GT(CountColour(Form1.Picture1, kRed), 0);
}

TEST_F(HighlightTest, ARowLongerThanTheCurveScratchDrawsNothing) {
  BezierStep = 0.2f;
  for (int columns : {259, 261}) {
    SCOPED_TRACE(columns);
    Form1.Picture1.Cls();
    AddStraightNet(columns, 1, KindOpenLine);
    DrawGridRowCurveTop(255, 0, 0, 1);
    EXPECT_EQ(CountColour(Form1.Picture1, kRed) > 0, columns <= kCurveCtrlLast);
    EXPECT_FLOAT_EQ(CurrentSolidColumns, float(columns));
  }
}

TEST_F(HighlightTest, OtherMemberKindsDrawNoCurveButRecordTheNet) {
  const int32_t head = AddStraightNet(4, 1, KindBezierOutline);
  CurrentSolidColumns = 0;
  DrawGridRowCurveTop(255, 0, 0, 1);
  DrawAnchorRowCurveTop(255, 0, 0, head + 1);
  EXPECT_EQ(CountColour(Form1.Picture1, kRed), 0);
  EXPECT_FLOAT_EQ(CurrentSolidColumns, 4);
}

TEST_F(HighlightTest, TheAnchorCurveOfAMemberIsItsKnotRow) {
  BezierStep = 0.2f;
  const int32_t head = AddStraightNet(4, 7, KindOpenLine);
  struct Case {
    int32_t row;
    float controlRow;
    int pixelY;  // the grid row's z = 10 (controlRow - 1), about 128.5
  };
  const Case cases[] = {{head + 3, 7, 129 + 60}, {head, 1, 129}, {head - 1, 1, 129}, {head + 2, 4, 129 + 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row - head);
    Form1.Picture1.Cls();
    DrawAnchorRowCurveTop(255, 0, 0, c.row);
    EXPECT_FLOAT_EQ(CurrentControlRow, c.controlRow);
    EXPECT_EQ(RedInRow(Form1.Picture1, c.pixelY), 30);
    EXPECT_EQ(CountColour(Form1.Picture1, kRed), 30);
  }
}

TEST_F(HighlightTest, TheSideAnchorCurveTogglesTheCursorCross) {
  BezierStep = 0.2f;
  const int32_t head = AddStraightNet(4, 1, KindOpenLine);
  CursorXSide = 40, CursorYSide = 40;
  DrawAnchorRowCurveSide(255, 0, 0, head + 1);
  // Side view: (180.5 - z, 124.5 - y); the row stands along X, so it shows as
  // the single pixel of its samples at (181, 125).
  EXPECT_EQ(At(Form1.Picture3, 181, 125), kRed);
  EXPECT_EQ(At(Form1.Picture3, 38, 40), platform::RGB(0, 255, 255));
  EXPECT_EQ(Form1.Picture3.DrawMode, platform::DrawXorPen);
  DrawAnchorRowCurveSide(255, 0, 0, head + 1);
  EXPECT_EQ(At(Form1.Picture3, 38, 40), platform::kWhite);
  EXPECT_EQ(At(Form1.Picture3, 181, 125), kRed);
  EXPECT_FLOAT_EQ(RedrawCrossXSide, 40);
}

}  // namespace
}  // namespace selkirn::testpick
