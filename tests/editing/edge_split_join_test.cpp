// The edge split and join of the main window, on plain rows, on the rings
// of a grid solid and on a Bezier solid, and the refusals that keep every
// ring of a solid alike.
#include "line_fix_fixture.h"

#include "model/solids.h"
#include "model/tree_mirror.h"
#include "tree/tree_view_form.h"

namespace selkirn::testlinefix {
namespace {

int32_t Count(int32_t row) { return int32_t(PointCountOf(row)); }

TEST_F(LineFixTest, SplitAndJoinOfAPlainRow) {
  struct Case {
    const char* what;
    float kind;
    int32_t points;  // of the row 1..points at (10i, 0, 0)
    platform::Control* command;
    int32_t edge;
    std::vector<float> expectedX;  // the row afterwards
    std::vector<std::string> messages = {};
  };
  const Case cases[] = {
      {"closing edge of a square", KindClosedPolygon, 4, &Form1.Command67, 4, {10, 20, 30, 40, 25}},
      {"first edge of a line", KindOpenLine, 3, &Form1.mnuFixItem(4), 1, {10, 15, 20, 30}},
      {"no edge 0", KindOpenLine, 3, &Form1.Command67, 0, {10, 20, 30}},
      {"no edge after a line's end", KindOpenLine, 3, &Form1.Command67, 3, {10, 20, 30}},
      {"no edge past a polygon", KindClosedPolygon, 3, &Form1.Command67, 4, {10, 20, 30}},
      {"join in a hexagon", KindClosedPolygon, 6, &Form1.Command68, 4, {10, 20, 30, 40, 60}},
      {"no join at edge 5 of 6", KindClosedPolygon, 6, &Form1.mnuFixItem(5), 5, {10, 20, 30, 40, 50, 60},
       {"選択された縁の次の縁が無いので結合できません"}},
      {"no join at the closing edge", KindClosedPolygon, 4, &Form1.Command68, 4, {10, 20, 30, 40},
       {"選択された縁の次の縁が無いので結合できません"}},
      {"no join at a line's last edge", KindOpenLine, 4, &Form1.Command68, 3, {10, 20, 30, 40},
       {"選択された縁の次の縁が無いので結合できません"}},
      {"no join at edge 0", KindOpenLine, 4, &Form1.Command68, 0, {10, 20, 30, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    drv::ClearBoxes();
    SelectedRow = AddRow(TypeElement, c.kind, {});
    const int32_t r = int32_t(SelectedRow);
    PointCountOf(r) = float(c.points);
    for (int32_t i = 1; i <= c.points; ++i) PointTable(r, i) = {10.0f * float(i), 0, 0};
    SelectedPoint = c.edge;
    drv::Click(*c.command);
    ASSERT_EQ(Count(r), int32_t(c.expectedX.size()));
    for (int32_t i = 1; i <= Count(r); ++i) EXPECT_FLOAT_EQ(PointTable(r, i).X, c.expectedX[size_t(i - 1)]) << i;
    EXPECT_DOUBLE_EQ(SelectedPoint, c.edge);
    EXPECT_EQ(drv::Messages(), c.messages);
  }
}

TEST_F(LineFixTest, ASecondSplitHalvesTheFirstHalfAgain) {
  SelectedRow = AddRow(TypeElement, KindOpenLine, {{0, 0, 0}, {8, 4, -4}});
  SelectedPoint = 1;
  drv::Click(Form1.Command67);
  drv::Click(Form1.Command67);
  const int32_t r = int32_t(SelectedRow);
  ASSERT_EQ(Count(r), 4);
  ExpectPoint(PointTable(r, 2), {2, 1, -1});
  ExpectPoint(PointTable(r, 3), {4, 2, -2});
}

// A grid solid whose rings disagree: a ring without the edge, or too short
// for the join, refuses the command before any ring changes.
TEST_F(LineFixTest, ARingThatLacksTheEdgeRefusesTheSplitOrJoinOfTheSolid) {
  head = AddRow(TypeSolid, KindSolidNode, {});
  ChildCountOf(head) = 3;
  for (int n : {5, 5, 3}) {
    const int32_t r = AddRow(TypeMember, KindOpenLine, {});
    PointCountOf(r) = float(n);
    for (int i = 1; i <= n; ++i) PointTable(r, i) = {float(i), 0, 0};
  }
  SelectedRow = head + 1;
  SelectedPoint = 3;
  drv::Click(Form1.Command67);
  SelectedPoint = 2;
  drv::Click(Form1.Command68);
  EXPECT_EQ(drv::Messages(), (std::vector<std::string>{"選択された縁の無い輪があるので分割できません",
                                                        "選択された縁の次の縁が無い輪があるので結合できません"}));
  EXPECT_EQ(Count(head + 1), 5);
  EXPECT_EQ(Count(head + 3), 3);
  EXPECT_FLOAT_EQ(PointTable(head + 1, 3).X, 3);
}

TEST_F(LineFixTest, AMemberTooFarBelowItsSolidIsLeftAlone) {
  head = AddRow(TypeSolid, KindSolidNode, {});
  ChildCountOf(head) = 101;
  for (int m = 1; m <= 101; ++m) AddRow(TypeMember, KindOpenLine, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}});
  SelectedRow = head + 101;
  SelectedPoint = 1;
  drv::Click(Form1.Command67);
  drv::Click(Form1.Command68);
  EXPECT_EQ(Count(head + 1), 3);
  EXPECT_EQ(Count(head + 101), 3);
}

// A Bezier solid made from three square rings: every ring gains the
// midpoint, the net is built again from them once, and the views redrawn.
// The ring clicked in the tree stays the tree's node: the solid built again
// is not made current.
TEST_F(LineFixTest, TheSplitOfABezierSolidRebuildsItsNetOnce) {
  head = AddRow(TypeGroup, KindPointSet, {});
  ChildCountOf(head) = 3;
  for (float y : {0.0f, 10.0f, 20.0f})
    testing_support::AppendTestRow("r", 3, TypeElement, KindClosedPolygon, {{0, y, 0}, {10, y, 0}, {10, y, 10}, {0, y, 10}});
  RebuildNodeTree();
  ASSERT_TRUE(MakeBezierSolidFromNode(head));
  drv::ClearBoxes();
  const int32_t n = Count(head + 1);
  const int32_t s = int32_t(SolidNumberOf(head));
  drv::ClickNode(TreeViewForm.TreeView1, int16_t(head + 2));
  ASSERT_EQ(SelectedRow, head + 2);
  SelectedPoint = 1;
  drv::Click(Form1.Command67);
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{"作成終了"});
  EXPECT_EQ(CurrentNode, head + 2);
  for (int32_t m = 1; m <= 3; ++m) {
    EXPECT_EQ(Count(head + m), n + 1);
    EXPECT_FLOAT_EQ(PointTable(head + m, 2).X, 5);
  }
  EXPECT_FLOAT_EQ(SolidTable(s).Columns, float(3 * (n + 1) - 2));
  const int32_t g = int32_t(SolidTable(s).FirstGridRow);
  ExpectPoint(ControlGrid(g, 4), PointTable(head + 1, 2));  // the new knot in the net
  // Joins down to three points a ring, the fewest a net is built from.
  drv::ClearBoxes();
  while (Count(head + 1) > 3) drv::Click(Form1.Command68);
  drv::Click(Form1.Command68);
  EXPECT_EQ(drv::Messages().back(), "要素の数または点数がベジェ立体に合わないので中止");
  EXPECT_EQ(drv::Messages().size(), size_t(n + 1 - 3 + 1));
  for (int32_t m = 1; m <= 3; ++m) EXPECT_EQ(Count(head + m), 3);
  EXPECT_FLOAT_EQ(SolidTable(s).Columns, 7);
}

}  // namespace
}  // namespace selkirn::testlinefix
