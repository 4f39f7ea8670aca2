// The point picks under the cursor: the reach square, the lowest-column and
// lowest-row rules, the drag-window item, and what the picks record.
#include "bezier_edit/drag_window.h"
#include "interaction/bezier_point_picks.h"
#include "pick_fixture.h"

namespace selkirn::testpick {
namespace {

// The top view's centre is (172, 128.5): a control point (x, 0, z) of a
// solid at the origin stands at (172 + x, 128.5 + z).
constexpr float kCx = 172, kCy = 128.5f;

class PointPickTest : public PickTest {
 protected:
  // An open solid of two members and 7 control columns on grid rows 1..4,
  // column i of every row at x = 20 i, z = 10 (row - 1).
  int32_t AddOpenNet(float kind = KindOpenLine, Point3 position = {}) {
    const int32_t head = AddBezierSolid(7, 4, 1, kind, 2, position);
    for (int g = 1; g <= 4; ++g) {
      for (int i = 1; i <= 7; ++i) ControlGrid(g, i) = {20.0f * i, float(g), 10.0f * (g - 1)};
    }
    CurrentRow = head;
    return head;
  }
};

TEST_F(PointPickTest, TheReachIsASquareOf3Point2PixelsWithItsBoundsIncluded) {
  const int32_t head = AddOpenNet();
  struct Case {
    float dx, dy;
    int32_t column;
  };
  const Case cases[] = {{3.2f, 3.2f, 2}, {-3.2f, -3.2f, 2}, {3.21f, 0, 0}, {0, -3.21f, 0}, {2, 3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    int32_t column = -1;
    PickAnchorRowPointTop(kCx + 40 + c.dx, kCy + c.dy, head + 1, column);
    EXPECT_EQ(column, c.column);
  }
}

TEST_F(PointPickTest, TheLowestColumnWithinReachWins) {
  const int32_t head = AddOpenNet();
  ControlGrid(1, 3) = {80, 0, 2};  // the handle before knot 4, beside it
  int32_t column = -1;
  PickAnchorRowPointTop(kCx + 80, kCy + 1, head + 1, column);
  EXPECT_EQ(column, 3);
}

TEST_F(PointPickTest, TheMemberRowChoosesTheKnotRowAndTheHeadPlacesIt) {
  ViewZoom = 1;
  const int32_t head = AddOpenNet(KindOpenLine, {5, 0, 0});
  ElementTable(head + 2).Position = {900, 900, 900};  // a member's own Position plays no part
  int32_t column = -1;
  // Member 2 is control row 4 (grid row 4, z = 30).
  PickAnchorRowPointTop(kCx + 5 + 20, kCy + 30, head + 2, column);
  EXPECT_EQ(column, 1);
  EXPECT_FLOAT_EQ(CurrentControlRow, 4);
  // A row not after the head counts as member 1.
  PickAnchorRowPointTop(kCx + 5 + 20, kCy, head, column);
  EXPECT_EQ(column, 1);
  EXPECT_FLOAT_EQ(CurrentControlRow, 1);
  EXPECT_FLOAT_EQ(CurrentSolidColumns, 7);
  EXPECT_FLOAT_EQ(CurrentLastGridRow, 4);
  EXPECT_FLOAT_EQ(RowOffsetX, 5);
}

TEST_F(PointPickTest, TheFoundControlPointGoesToItsItemOfTheDragWindow) {
  struct Case {
    float kind;
    int32_t column;
    int item;
  };
  const Case cases[] = {{KindOpenLine, 1, 1},      {KindOpenLine, 7, 7},      {KindOpenLine, 4, 4},
                        {KindOpenLine, 2, 2},      {KindOpenLine, 3, 3},      {KindClosedPolygon, 1, 4},
                        {KindClosedPolygon, 7, 4}, {KindClosedPolygon, 5, 2}, {KindClosedPolygon, 6, 3}};
  const int32_t head = AddOpenNet();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " column " << c.column);
    MemberKindOf(head + 1) = c.kind;
    DragCtrlX.Fill(-1);
    int32_t column = -1;
    PickAnchorRowPointTop(kCx + 20.0f * c.column, kCy, head + 1, column);
    ASSERT_EQ(column, c.column);
    for (int item = 1; item <= 7; ++item) EXPECT_FLOAT_EQ(DragCtrlX(item), item == c.item ? 20.0f * c.column : -1);
  }
}

TEST_F(PointPickTest, TheFrontViewStoresOnlyXAndY) {
  const int32_t head = AddOpenNet();
  DragCtrlZ(1) = -7;
  int32_t column = -1;
  // Front: (172 + x, 124.5 - y); control point (20, 1, 0).
  PickAnchorRowPointFront(172 + 20, 124.5f - 1, head + 1, column);
  EXPECT_EQ(column, 1);
  EXPECT_FLOAT_EQ(DragCtrlX(1), 20);
  EXPECT_FLOAT_EQ(DragCtrlY(1), 1);
  EXPECT_FLOAT_EQ(DragCtrlZ(1), -7);
}

TEST_F(PointPickTest, AMissOrAnotherKindStillRecentresAndSetsTheXorPen) {
  const int32_t head = AddOpenNet();
  ViewCentreXTop = 0;
  Form1.Picture1.DrawMode = platform::DrawCopyPen;
  DragCtrlX.Fill(-1);
  int32_t column = -1;
  PickAnchorRowPointTop(0, 0, head + 1, column);
  EXPECT_EQ(column, 0);
  EXPECT_FLOAT_EQ(ViewCentreXTop, kCx);
  EXPECT_EQ(Form1.Picture1.DrawMode, platform::DrawXorPen);
  EXPECT_FLOAT_EQ(DragCtrlX(1), -1);
  // Neither open nor closed: the column is left as it came.
  MemberKindOf(head + 1) = KindBezierOutline;
  column = 9;
  PickAnchorRowPointTop(kCx + 20, kCy, head + 1, column);
  EXPECT_EQ(column, 9);
}

TEST_F(PointPickTest, ANetOutsideTheGridOffersNoPoint) {
  const int32_t head = AddOpenNet();
  SolidTable(1).FirstGridRow = kLastGridRow;  // member 2 would be grid row 8003
  int32_t column = -1;
  PickAnchorRowPointTop(kCx + 20, kCy, head + 2, column);
  EXPECT_EQ(column, 0);
  SolidTable(1).FirstGridRow = 1;
  SolidTable(1).Columns = 400;
  PickAnchorRowPointTop(kCx + 20, kCy, head + 1, column);
  EXPECT_EQ(column, 0);
}

//-----------------------------------------------------------------------------
// Along a column
//-----------------------------------------------------------------------------

TEST_F(PointPickTest, OnABezierSolidTheColumnPickAnswersTheControlRow) {
  AddOpenNet();
  ControlGrid(3, 4) = {82, 0, 19};  // a handle row's point beside knot row 4
  struct Case {
    float z;
    int32_t column, row;
  };
  // Knot column 3k - 2 = 4 for column 2; column 0 counts as column 1.
  const Case cases[] = {{0, 2, 1}, {20, 2, 3}, {30, 2, 4}, {0, 0, 1}, {15, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    int32_t row = -1, column = c.column;
    PickBezierColumnPointTop(kCx + (c.column == 0 ? 20 : 80), kCy + c.z, row, column);
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(column, c.column == 0 ? 1 : c.column);
  }
  EXPECT_FLOAT_EQ(CurrentSolidRows, 4);
}

TEST_F(PointPickTest, OnAGridSolidTheColumnPickAnswersTheMemberRow) {
  const int32_t head = testing_support::AppendTestRow("SD", 2, TypeSolid, KindSolidNode, 0);
  ElementTable(head).Position = {0, 0, 10};
  ChildCountOf(head) = 3;
  for (int m = 0; m < 3; ++m) {
    const int32_t r = testing_support::AppendTestRow("*m", 3, TypeMember, KindClosedPolygon, 2);
    ElementTable(r).Position = {500, 500, 500};  // not used
    PointTable(r, 2) = {40, 0, m < 2 ? 0.0f : 20.0f};  // members 1 and 2 overlap
  }
  CurrentRow = head;
  int32_t row = 7, column = 2;
  PickBezierColumnPointTop(kCx + 40, kCy + 10, row, column);
  EXPECT_EQ(row, head + 1);
  PickBezierColumnPointTop(kCx + 40, kCy + 30, row, column);
  EXPECT_EQ(row, head + 3);
  PickBezierColumnPointTop(kCx, kCy, row, column);
  EXPECT_EQ(row, 0);
  // Column 0 is the members' header slot (kind 2, solid 0, two points):
  // nothing is picked where it would stand as a point.
  column = 0;
  PickBezierColumnPointTop(kCx + 2, kCy + 12, row, column);
  EXPECT_EQ(row, 0);
  column = 2;
  // No members: the row comes back as it went in.
  ChildCountOf(head) = 0;
  row = 7;
  PickBezierColumnPointTop(kCx + 40, kCy + 10, row, column);
  EXPECT_EQ(row, 7);
}

TEST_F(PointPickTest, TheColumnPickLeavesTheRowOfAnyOtherHead) {
  CurrentRow = AddLine({{0, 0, 0}});
  int32_t row = 5, column = 1;
  PickBezierColumnPointTop(kCx, kCy, row, column);
  EXPECT_EQ(row, 5);
  EXPECT_EQ(Form1.Picture1.DrawMode, platform::DrawXorPen);
}

}  // namespace
}  // namespace selkirn::testpick
