// The rectangle picks: the crossing test, the pick coordinates of the
// dragged box, and the four searches over lines, Bezier control rows,
// solid columns and edges.
#include "interaction/pick_coordinates.h"
#include "interaction/rectangle_picks.h"
#include "pick_fixture.h"

namespace selkirn::testpick {
namespace {

struct CrossingCase {
  const char* what;
  double pu, pv, qu, qv;
  bool crosses;
};

// The box is (0, 0)-(10, 10) given as (x1, y1) = (0, 0), (x2, y2) = (10, 10).
TEST(SegmentCrossesRectangle, FollowsTheHalfOpenRuleOnEverySide) {
  const CrossingCase cases[] = {
      {"right across", -5, 5, 15, 5, true},
      {"wholly inside", 2, 2, 8, 8, false},
      {"outside past a corner", 8, -5, 15, 2, false},
      {"lying on the side v = 0, reaching across u = 10", 5, 0, 15, 0, true},
      {"lying on the side v = 0, wholly between the vertical sides", 2, 0, 8, 0, false},
      {"end with the smaller v on v = 0 counts", 5, 0, 5, 5, true},
      {"end with the larger v on v = 0 does not", 5, -5, 5, 0, false},
      {"end with the smaller v on v = 10 counts", 5, 10, 5, 15, true},
      {"end with the larger v on v = 10 does not", 5, 5, 5, 10, false},
      {"touching a corner from outside is included", -5, 5, 5, -5, true},
      {"passing just outside a corner", -5, 4.5, 5, -5.5, false},
  };
  for (const CrossingCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SegmentCrossesRectangle(c.pu, c.pv, c.qu, c.qv, 0, 0, 10, 10), c.crosses);
    // The corners may come in any order, and the segment's ends too.
    EXPECT_EQ(SegmentCrossesRectangle(c.pu, c.pv, c.qu, c.qv, 10, 10, 0, 0), c.crosses);
    EXPECT_EQ(SegmentCrossesRectangle(c.qu, c.qv, c.pu, c.pv, 0, 0, 10, 10), c.crosses);
  }
}

TEST(SegmentCrossesRectangle, AZeroSizedBoxFindsOnlyASegmentThroughItsPoint) {
  EXPECT_TRUE(SegmentCrossesRectangle(0, 0, 10, 10, 5, 5, 5, 5));
  EXPECT_FALSE(SegmentCrossesRectangle(0, 0, 10, 10, 5, 5.5, 5, 5.5));
  // Through the point but ending there with the larger coordinates.
  EXPECT_FALSE(SegmentCrossesRectangle(0, 0, 5, 5, 5, 5, 5, 5));
}

// A dragged box converted from screen positions finds a segment exactly
// where the view draws it, with zoom, pan and row Position applied: the box
// about the drawn middle of the segment finds it, the box mirrored about the
// picture's centre does not.
TEST_F(PickTest, ABoxDraggedOverTheDrawnSegmentFindsItInEachView) {
  ViewZoom = 2;
  ViewPanX = 1, ViewPanY = 2, ViewPanZ = 3;
  const int32_t row = AddLine({{0, 0, 0}, {5, 5, 5}}, {10, 20, 30});
  // The middle (2.5, 2.5, 2.5) maps to w = (26, 47, 68); the centres are
  // (172, 128.5), (172, 124.5) and (180.5, 124.5).
  struct ViewCase {
    OrthoView view;
    float sx, sy;
    void (*pick)(double, double, double, double, int32_t, int32_t, int32_t&, int32_t&);
  };
  const ViewCase cases[] = {
      {OrthoView::Top, 198, 196.5, PickCrossedLineTop},
      {OrthoView::Front, 198, 77.5, PickCrossedLineFront},
      {OrthoView::Side, 112.5, 77.5, PickCrossedLineSide},
  };
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(int(c.view));
    const ViewDescriptor& v = ViewOf(c.view);
    int32_t found = -1, segment = -1;
    PickRectangle box = PickRectangleOf(c.view, c.sx - 3, c.sy - 3, c.sx + 3, c.sy + 3);
    c.pick(box.X1, box.Y1, box.X2, box.Y2, 1, row, found, segment);
    EXPECT_EQ(found, row);
    EXPECT_EQ(segment, 1);
    const float mx = 2 * v.centreX - c.sx, my = 2 * v.centreY - c.sy;
    box = PickRectangleOf(c.view, mx - 3, my - 3, mx + 3, my + 3);
    c.pick(box.X1, box.Y1, box.X2, box.Y2, 1, row, found, segment);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(segment, 0);
  }
}

//-----------------------------------------------------------------------------
// Lines
//-----------------------------------------------------------------------------

TEST_F(PickTest, TheLinePickTakesTheLowestRowThenTheLowestSegment) {
  // Top view: u = X, v = Z. Both rows cross the box (0, 0)-(10, 10) with
  // their second and third segments.
  const std::initializer_list<Point3> zigzag = {{-5, 0, -5}, {-2, 0, -5}, {5, 0, 5}, {15, 0, 5}};
  AddLine({{20, 0, 20}, {30, 0, 30}});  // far away
  const int32_t first = AddLine(zigzag);
  const int32_t second = AddLine(zigzag);
  int32_t row = -1, segment = -1;
  PickCrossedLineTop(0, 0, 10, 10, 1, second, row, segment);
  EXPECT_EQ(row, first);
  EXPECT_EQ(segment, 2);
  // Declining the find searches on from the next row.
  PickCrossedLineTop(0, 0, 10, 10, row + 1, second, row, segment);
  EXPECT_EQ(row, second);
  PickCrossedLineTop(0, 0, 10, 10, second + 1, second, row, segment);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(segment, 0);
}

TEST_F(PickTest, TheLinePickSkipsHiddenRowsSolidsAndClosingSegments) {
  const Point3 across[] = {{-5, 0, 5}, {15, 0, 5}};
  const int32_t hidden = AddRow(TypeElement, KindOpenLine, {across[0], across[1]}, {}, DisplayHidden);
  AddRow(TypeSolid, KindOpenLine, {across[0], across[1]});
  // A polygon crossed only by its closing segment, and a row of one point.
  AddRow(TypeElement, KindClosedPolygon, {{-5, 0, 5}, {-5, 0, 20}, {15, 0, 20}, {15, 0, 5}});
  const int32_t single = AddLine({{5, 0, 5}});
  int32_t row = -1, segment = -1;
  PickCrossedLineTop(0, 0, 10, 10, hidden, single, row, segment);
  EXPECT_EQ(row, 0);
  const int32_t reference = AddRow(TypeElement, KindOpenLine, {across[0], across[1]}, {}, DisplayReference);
  PickCrossedLineTop(0, 0, 10, 10, hidden, reference, row, segment);
  EXPECT_EQ(row, reference);
}

TEST_F(PickTest, TheLinePickRecordsTheSolidOfTheRowWhereItStopped) {
  const int32_t bezier = AddBezierSolid(4, 1, 1, KindOpenLine, 1);
  const int32_t member = bezier + 1;
  MemberKindOf(member) = KindOpenLine;
  PointCountOf(member) = 2;
  PointTable(member, 1) = {-5, 0, 5};
  PointTable(member, 2) = {15, 0, 5};
  int32_t row = -1, segment = -1;
  PickCrossedLineTop(0, 0, 10, 10, 1, member, row, segment);
  EXPECT_EQ(row, member);
  EXPECT_EQ(CurrentRow, bezier);

  // A member row more than 100 rows below any solid has no context; a miss
  // leaves the context of the last row searched.
  for (int i = 0; i < 100; ++i) AddRow(TypeMember, KindOpenLine, {});
  const int32_t far = ToIndex(RowCount);
  PointCountOf(far) = 2;
  PointTable(far, 1) = {-5, 0, 5};
  PointTable(far, 2) = {15, 0, 5};
  PickCrossedLineTop(0, 0, 10, 10, member + 1, far, row, segment);
  EXPECT_EQ(row, far);
  EXPECT_EQ(CurrentRow, 0);
  PickCrossedLineTop(0, 0, 10, 10, 1, bezier, row, segment);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(CurrentRow, bezier);
}

TEST_F(PickTest, TheLinePickLeavesTheOffsetOfItsLastRowAndSurvivesARangeBeyondTheTable) {
  ViewZoom = 2;
  AddLine({{0, 0, 0}}, {1, 2, 3});
  int32_t row = -1, segment = -1;
  PickCrossedLineTop(0, 0, 10, 10, 1, ToIndex(RowCount), row, segment);
  EXPECT_FLOAT_EQ(RowOffsetX, 2);
  EXPECT_FLOAT_EQ(RowOffsetY, 4);
  EXPECT_FLOAT_EQ(RowOffsetZ, 6);
  PickCrossedLineTop(0, 0, 10, 10, kLastRow - 5, kLastRow + 50, row, segment);
  EXPECT_EQ(row, 0);
}

//-----------------------------------------------------------------------------
// Bezier control rows
//-----------------------------------------------------------------------------

TEST_F(PickTest, TheControlRowPickTestsTheControlPolygonLowestGridRowFirst) {
  CurrentRow = AddBezierSolid(4, 3, 10, KindOpenLine, 1, {100, 0, 100});
  // Grid row 10 lies far away; rows 11 and 12 cross the box with their
  // handle segment 2-3 (control points relative to the head's Position).
  for (int g = 10; g <= 12; ++g) {
    const float z = g == 10 ? -400 : 0;
    ControlGrid(g, 1) = {-110, 0, z - 110};
    ControlGrid(g, 2) = {-110, 0, z - 95};
    ControlGrid(g, 3) = {-90, 0, z - 95};
    ControlGrid(g, 4) = {-90, 0, z - 110};
  }
  // In pick coordinates (top: u = X, v = Z) rows 11 and 12 run
  // (-10, -10), (-10, 5), (10, 5), (10, -10).
  int32_t grid = -1, column = -1;
  PickCrossedBezierRowTop(-5, 0, 5, 10, 10, 12, grid, column);
  EXPECT_EQ(grid, 11);
  EXPECT_EQ(column, 2);
  // No segment from the last column back to the first, and Columns 1 has none.
  PickCrossedBezierRowTop(-5, -12, 5, -8, 10, 12, grid, column);
  EXPECT_EQ(grid, 0);
  SolidTable(1).Columns = 1;
  PickCrossedBezierRowTop(-5, 0, 5, 10, 10, 12, grid, column);
  EXPECT_EQ(grid, 0);
}

TEST_F(PickTest, AnEmptyControlRowRangeLeavesTheOffsetsAlone) {
  CurrentRow = AddBezierSolid(4, 1, 1, KindOpenLine, 1, {7, 8, 9});
  RowOffsetX = RowOffsetY = RowOffsetZ = -1;
  int32_t grid = -1, column = -1;
  PickCrossedBezierRowTop(0, 0, 10, 10, 5, 4, grid, column);
  EXPECT_EQ(grid, 0);
  EXPECT_EQ(column, 0);
  EXPECT_FLOAT_EQ(RowOffsetX, -1);
  PickCrossedBezierRowTop(0, 0, 10, 10, 1, 1, grid, column);
  EXPECT_FLOAT_EQ(RowOffsetX, 7);
}

//-----------------------------------------------------------------------------
// Columns of solids
//-----------------------------------------------------------------------------

// A grid solid whose members are rings of three points at heights z = 0,
// 10, 20 (top view: the column lines run along v).
int32_t AddGridSolid(int members, Point3 position = {}) {
  const int32_t head = testing_support::AppendTestRow("SD", 2, TypeSolid, KindSolidNode, 0);
  ElementTable(head).Position = position;
  ChildCountOf(head) = float(members);
  for (int m = 0; m < members; ++m) {
    const float z = 10.0f * m;
    testing_support::AppendTestRow("*m", 3, TypeMember, KindClosedPolygon, {{0, 0, z}, {50, 0, z}, {100, 0, z}});
  }
  return head;
}

TEST_F(PickTest, TheColumnPickTakesTheLowestColumnBeforeTheLowestMember) {
  const int32_t head = AddGridSolid(3);
  // Column 3 crosses the box between members 1 and 2; column 2, bent away,
  // only between members 2 and 3.
  PointTable(head + 1, 2) = {500, 0, 0};
  PointTable(head + 2, 2) = {500, 0, 10};
  PointTable(head + 3, 2) = {60, 0, 20};
  int32_t row = -1, column = -1;
  PickCrossedColumnTop(40, 25, 110, 5, 1, head, row, 1, column);
  EXPECT_EQ(column, 2);
  EXPECT_EQ(row, head + 2);
  EXPECT_EQ(CurrentRow, head);
  EXPECT_FLOAT_EQ(CurrentSolidColumns, 3);
  EXPECT_FLOAT_EQ(CurrentSolidRows, 3);
  // A later start column applies to the solid: only column 3 is left.
  PickCrossedColumnTop(40, 25, 110, 5, 1, head, row, 3, column);
  EXPECT_EQ(column, 3);
  EXPECT_EQ(row, head + 1);
  PickCrossedColumnTop(40, 25, 110, 5, 1, head, row, 4, column);
  EXPECT_EQ(column, 0);
}

TEST_F(PickTest, TheColumnPickSearchesOnlySolidsWhoseHeadIsInTheRange) {
  const int32_t one = AddGridSolid(1, {0, 0, 1000});  // no column segment
  const int32_t head = AddGridSolid(3, {0, 0, 1000});
  int32_t row = -1, column = -1;
  // Members beyond lastRow are searched; a range of member rows only
  // searches nothing and leaves the current solid alone.
  PickCrossedColumnTop(-5, 1005, 5, 1006, one, head, row, 1, column);
  EXPECT_EQ(row, head + 1);
  CurrentRow = 77;
  PickCrossedColumnTop(-5, 1005, 5, 1006, head + 1, head + 3, row, 1, column);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(CurrentRow, 77);
  // A row that is no solid clears the current solid.
  const int32_t line = AddLine({{0, 0, 0}});
  PickCrossedColumnTop(-5, 1005, 5, 1006, line, line, row, 1, column);
  EXPECT_EQ(CurrentRow, 0);
  EXPECT_FLOAT_EQ(CurrentSolidColumns, 0);
}

TEST_F(PickTest, ABezierHeadWithoutCurveFlagIsNotSearchedForColumns) {
  const int32_t head = AddGridSolid(3);
  ElementTable(head).ElementType = TypeBezierSolid;
  int32_t row = -1, column = -1;
  PickCrossedColumnTop(-5, 5, 5, 6, 1, head, row, 1, column);
  EXPECT_EQ(row, 0);
  ElementTable(head).CurveFlag = 1;
  PickCrossedColumnTop(-5, 5, 5, 6, 1, head, row, 1, column);
  EXPECT_EQ(row, head + 1);
  EXPECT_EQ(column, 1);
}

TEST_F(PickTest, TheColumnPickSurvivesAChildCountBeyondTheTable) {
  const int32_t head = AddGridSolid(2);
  ChildCountOf(head) = 30000;
  int32_t row = -1, column = -1;
  PickCrossedColumnTop(-5, 500, 5, 600, 1, head, row, 1, column);
  EXPECT_EQ(row, 0);
}

//-----------------------------------------------------------------------------
// Edges
//-----------------------------------------------------------------------------

TEST_F(PickTest, TheEdgePickOffersTheClosingEdgeOfPolygonsOnly) {
  // A square whose closing edge (point 4 to point 1) alone crosses the box.
  const std::initializer_list<Point3> square = {{0, 0, 0}, {0, 0, 20}, {20, 0, 20}, {20, 0, 0}};
  const int32_t outline = AddRow(TypeElement, KindBezierOutline, square);
  const int32_t polygon = AddRow(TypeMember, KindClosedPolygon, square, {}, DisplayHidden);
  CurrentRow = 5;
  int32_t row = -1, edge = -1;
  PickCrossedEdgeTop(8, -3, 12, 3, outline, polygon, row, edge);
  EXPECT_EQ(row, polygon);  // hidden member rows are searched as well
  EXPECT_EQ(edge, 4);
  EXPECT_EQ(CurrentRow, 5);
  PickCrossedEdgeTop(8, -3, 12, 3, outline, outline, row, edge);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(edge, 0);
}

TEST_F(PickTest, AVertexOnASideCountsForTheEdgeRunningToLargerCoordinates) {
  // Both edges at the vertex (10, 0) run towards larger v: the lower edge wins.
  const int32_t up = AddLine({{0, 0, 5}, {10, 0, 0}, {20, 0, 5}});
  // Both run towards smaller v: the side v = 0 finds neither.
  const int32_t down = AddLine({{0, 0, -5}, {10, 0, 0}, {20, 0, -5}});
  int32_t row = -1, edge = -1;
  PickCrossedEdgeTop(5, 0, 15, 0, down, down, row, edge);
  EXPECT_EQ(row, 0);
  PickCrossedEdgeTop(5, 0, 15, 0, up, down, row, edge);
  EXPECT_EQ(row, up);
  EXPECT_EQ(edge, 1);
}

}  // namespace
}  // namespace selkirn::testpick
