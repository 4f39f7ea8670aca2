// The numeric line fix windows Form20 to Form27 as the palette opens them,
// with the typed texts and the buttons the user presses.
#include <string>

#include "editing/numeric_dialogs.h"
#include "editing/numeric_line_fixes.h"
#include "editing/point_memory.h"
#include "interaction/palettes.h"
#include "line_fix_fixture.h"

namespace selkirn::testlinefix {
namespace {

class NumericFixTest : public LineFixTest {
 protected:
  void SetUp() override {
    LineFixTest::SetUp();
    Form37.Show();  // the object palette opens the windows
  }
  // An open line of n points (i, 10 i, 100 i).
  static int32_t AddCountedLine(int n) {
    const int32_t r = AddRow(TypeElement, KindOpenLine, {});
    PointCountOf(r) = float(n);
    for (int i = 1; i <= n; ++i) PointTable(r, i) = {float(i), 10.0f * float(i), 100.0f * float(i)};
    return r;
  }
  static void Press(NumericDialog& d, int button) { drv::Click(d.Command(button)); }
  static void TypeInto(NumericDialog& d, std::initializer_list<std::pair<int, const char*>> texts) {
    for (const auto& [box, text] : texts) drv::Type(d.Text(box), text);
  }
};

TEST_F(NumericFixTest, Form21ShiftsTheWholeLineOrARangeGivenEitherWayRound) {
  const int32_t line = AddCountedLine(6);
  SelectedRow = line;
  drv::Click(Form37.Command17);  // "数値調整"
  ASSERT_TRUE(Form21.Visible());
  EXPECT_EQ(Form21.Text(9).Text(), std::to_string(line));
  TypeInto(Form21, {{7, "5"}, {8, "2"}, {4, "1"}, {5, "abc"}, {6, " -0.5"}});
  Press(Form21, 3);  // "実行２"
  EXPECT_FALSE(Form21.Visible());
  ExpectPoint(PointTable(line, 1), {1, 10, 100});
  for (int i = 2; i <= 5; ++i) ExpectPoint(PointTable(line, i), {float(i) + 1, 10.0f * float(i), 100.0f * float(i) - 0.5f});
  ExpectPoint(PointTable(line, 6), {6, 60, 600});
  EXPECT_FLOAT_EQ(ElementTable(line).BoundsMax.X, 6);
  drv::Click(Form37.Command17);
  EXPECT_EQ(Form21.Text(7).Text(), "5");  // only hidden: it keeps the texts
  TypeInto(Form21, {{1, "10"}, {2, "0"}, {3, "0"}});
  Press(Form21, 1);  // "実行１"
  EXPECT_FLOAT_EQ(PointTable(line, 1).X, 11);
  EXPECT_FLOAT_EQ(PointTable(line, 6).X, 16);
  EXPECT_FLOAT_EQ(PointTable(line, 7).X, 0);  // past the count
}

TEST_F(NumericFixTest, Form20CopiesTheRangeAndJoinsTheTwoLinesAsTyped) {
  const int32_t head = AddRow(TypeSolid, KindSolidNode, {});
  ChildCountOf(head) = 2;
  const int32_t from = AddCountedLine(10), to = AddCountedLine(10);
  for (int i = 1; i <= 10; ++i) PointTable(to, i) = {};
  ElementTable(head).JoinGroup = 2;
  CurrentRow = head;
  SelectedRow = from;
  drv::Click(Form37.Command14);  // "横線記憶"
  SelectedRow = to;
  drv::Click(Form37.Command16);  // "部分複写"
  EXPECT_EQ(Form20.Text(3).Text(), std::to_string(from));
  TypeInto(Form20, {{1, "0"}, {2, "99"}});
  Press(Form20, 1);
  for (int i = 1; i <= 10; ++i) ExpectPoint(PointTable(to, i), PointTable(from, i));
  for (int32_t r : {from, to}) {
    EXPECT_EQ(ElementTable(r).JoinGroup, 3);
    EXPECT_EQ(ElementTable(r).JoinFirstPoint, 0);
    EXPECT_EQ(ElementTable(r).JoinLastPoint, 99);
  }
  EXPECT_EQ(ElementTable(head).JoinGroup, 3);
  // A remembered line already joined hands its group on; no new one opens.
  ElementTable(from).JoinGroup = 4;
  drv::Click(Form37.Command16);
  TypeInto(Form20, {{1, "2"}, {2, "3"}});
  Press(Form20, 1);
  EXPECT_EQ(ElementTable(to).JoinGroup, 4);
  EXPECT_EQ(ElementTable(to).JoinFirstPoint, 2);
  EXPECT_EQ(ElementTable(head).JoinGroup, 3);
}

// FixAxis is shared: the axis last clicked in any window applies to all
// of them, whatever option a window shows; with none, OK changes nothing.
TEST_F(NumericFixTest, OneCoordinateWindowsChangeOnlyTheSharedAxis) {
  const int32_t line = AddCountedLine(4), memory = AddCountedLine(4);
  for (int i = 1; i <= 4; ++i) PointTable(memory, i) = {-1, -2, -3};
  SelectedRow = memory;
  SelectedPoint = 1;
  drv::Click(Form37.Command14);  // "横線記憶"
  drv::Click(Form37.Command11);  // "１点全座記憶"
  SelectedRow = line;
  SelectedPoint = 2;
  const Point3 before = PointTable(line, 2);
  drv::Click(Form37.Command18);  // Form23 "点群単座複写", opens with 1..1
  TypeInto(Form23, {{2, "4"}});
  Press(Form23, 1);
  EXPECT_FALSE(Form23.Visible());
  ExpectPoint(PointTable(line, 2), before);  // no axis chosen yet

  drv::Click(Form37.Command18);
  drv::Click(Form23.Option(2));
  EXPECT_EQ(FixAxis, 2);
  TypeInto(Form23, {{1, "2"}, {2, "3"}});
  Press(Form23, 1);
  ExpectPoint(PointTable(line, 2), {2, -2, 200});
  ExpectPoint(PointTable(line, 4), {4, 40, 400});

  drv::Click(Form37.Command20);  // Form25 "１点単座数値", X shown chosen
  EXPECT_TRUE(Form25.Option(1).Value());
  TypeInto(Form25, {{1, "7.5"}});
  Press(Form25, 1);
  ExpectPoint(PointTable(line, 2), {2, 7.5f, 200});

  drv::Click(Form37.Command13);  // Form24 "単座を点群へ"
  EXPECT_EQ(Form24.Text(3).Text(), std::to_string(line));
  TypeInto(Form24, {{4, "3"}, {5, "9"}});
  Press(Form24, 1);
  ExpectPoint(PointTable(line, 3), {3, -2, 300});
  ExpectPoint(PointTable(line, 4), {4, -2, 400});
}

TEST_F(NumericFixTest, Form25OpenedFirstTakesTheAxisItShows) {
  const int32_t line = AddCountedLine(3);
  SelectedRow = line;
  SelectedPoint = 3;
  drv::Click(Form37.Command20);
  EXPECT_EQ(FixAxis, 1);
  TypeInto(Form25, {{1, "-4"}});
  Press(Form25, 1);
  ExpectPoint(PointTable(line, 3), {-4, 30, 300});
}

// Numbers typed outside the model change nothing and never a row header.
TEST_F(NumericFixTest, RowsAndPointsOutsideTheModelAreLeftAlone) {
  const int32_t line = AddCountedLine(3);
  FixAxis = 1;
  const struct {
    const char* row;
    const char* point;
  } cases[] = {{"0", "1"}, {"1", "1"}, {"99999", "1"}, {"abc", "2"}, {"2", "0"}, {"2", "81"}, {"1e12", "1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.row) + "/" + c.point);
    const Point3 header = PointTable(line, 0), root = PointTable(1, 1);
    Form25.Show();
    TypeInto(Form25, {{2, c.row}, {3, c.point}, {1, "5"}});
    Press(Form25, 1);
    Form22.Show();
    TypeInto(Form22, {{1, c.row}, {2, c.point}, {3, "5"}, {4, "5"}, {5, "5"}});
    Press(Form22, 1);
    ExpectPoint(PointTable(line, 0), header);
    ExpectPoint(PointTable(1, 1), root);
  }
  ExpectPoint(PointTable(line, 1), {1, 10, 100});
  // A whole row and point become the selection.
  Form22.Show();
  TypeInto(Form22, {{1, std::to_string(line).c_str()}, {2, "2.5"}, {3, "1"}, {4, "2"}, {5, "3"}});
  Press(Form22, 1);
  EXPECT_DOUBLE_EQ(SelectedRow, line);
  EXPECT_DOUBLE_EQ(SelectedPoint, 2);  // halves to even
  ExpectPoint(PointTable(line, 2), {1, 2, 3});
}

// A member of a Bezier solid: the knots of its control row follow, the
// handles between them stay; another row's typed number leaves the net.
TEST_F(NumericFixTest, TheKnotsOfABezierMemberFollowItsPoints) {
  AddBezierSolid(3, 13);  // members of 5 points, control rows 1, 4, 7 at grid rows 50, 53, 56
  const int32_t second = head + 2;
  FixAxis = 2;
  SelectedRow = second;
  SelectedPoint = 3;
  drv::Click(Form37.Command20);
  TypeInto(Form25, {{1, "99"}});
  Press(Form25, 1);
  EXPECT_FLOAT_EQ(PointTable(second, 3).Y, 99);
  EXPECT_FLOAT_EQ(ControlGrid(53, 7).Y, 99);
  EXPECT_FLOAT_EQ(CurrentControlRow, 4);
  for (int32_t c : {6, 8}) ExpectPoint(ControlGrid(53, c), NetPoint(4, c));

  drv::Click(Form37.Command21);  // Form27 "点群単座数値"
  TypeInto(Form27, {{2, "4"}, {3, "40"}, {4, "-1"}});
  Press(Form27, 1);
  for (int32_t c : {10, 13}) EXPECT_FLOAT_EQ(ControlGrid(53, c).Y, -1) << c;
  for (int32_t c : {7, 11, 12, 14}) EXPECT_NE(ControlGrid(53, c).Y, -1) << c;
  EXPECT_FLOAT_EQ(PointTable(second, 5).Y, -1);

  TypeInto(Form27, {{2, "3"}, {3, "2"}});  // a range backwards changes nothing
  drv::Click(Form37.Command21);
  TypeInto(Form27, {{2, "3"}, {3, "2"}, {4, "7"}});
  Press(Form27, 1);
  EXPECT_FLOAT_EQ(PointTable(second, 3).Y, 99);

  // A line outside the solid changes its own points, never the net.
  const int32_t other = AddCountedLine(5);
  Form27.Show();
  TypeInto(Form27, {{1, std::to_string(other).c_str()}, {2, "1"}, {3, "5"}, {4, "3"}});
  Press(Form27, 1);
  EXPECT_FLOAT_EQ(PointTable(other, 1).Y, 3);
  ExpectPoint(ControlGrid(50, 1), NetPoint(1, 1));

  // Form22 sets the whole knot of its point.
  SelectedRow = second;
  SelectedPoint = 2;
  drv::Click(Form37.Command19);  // "１点全座数値"
  EXPECT_EQ(Form22.Text(4).Text(), "32");
  TypeInto(Form22, {{3, "3"}, {4, "4"}, {5, "5"}});
  Press(Form22, 1);
  ExpectPoint(ControlGrid(53, 4), {3, 4, 5});
  ExpectPoint(PointTable(second, 2), {3, 4, 5});

  // Form21 moves the points alone: the net is made again through the ring
  // where it now stands.
  SelectedRow = second;
  drv::Click(Form37.Command17);
  TypeInto(Form21, {{1, "1"}, {2, "1"}, {3, "1"}});
  Press(Form21, 1);
  EXPECT_FLOAT_EQ(PointTable(second, 3).Y, 100);
  EXPECT_FLOAT_EQ(ControlGrid(53, 7).Y, 100);
}

TEST_F(NumericFixTest, Form26SetsOneCoordinateOfAColumnOfASolid) {
  const int32_t solid = AddRow(TypeSolid, KindSolidNode, {});
  ChildCountOf(solid) = 5;
  for (int m = 1; m <= 5; ++m) AddCountedLine(4);
  const int32_t after = AddCountedLine(4);
  CurrentRow = solid;
  SelectedPoint = 3;
  FixAxis = 2;
  drv::Click(Form37.Command25);  // "立体縦数値"
  EXPECT_EQ(Form26.Text(1).Text(), std::to_string(solid));
  EXPECT_EQ(Form26.Text(4).Text(), "1");
  TypeInto(Form26, {{4, "10"}});
  Press(Form26, 1);
  for (int m = 1; m <= 5; ++m) ExpectPoint(PointTable(solid + m, 3), {3, 10, 300});
  ExpectPoint(PointTable(after, 3), {3, 30, 300});
  EXPECT_FLOAT_EQ(CurrentSolidColumns, 4);
  EXPECT_FLOAT_EQ(CurrentSolidRows, 5);
  for (const auto& [typed, column] : {std::pair{"0", 1}, std::pair{"9", 4}}) {
    drv::Click(Form37.Command25);
    TypeInto(Form26, {{2, typed}, {4, "-6"}});
    Press(Form26, 1);
    EXPECT_FLOAT_EQ(PointTable(solid + 2, column).Y, -6) << typed;
  }
  // A row that is no solid changes nothing, and the window still goes.
  drv::Click(Form37.Command25);
  TypeInto(Form26, {{1, std::to_string(after).c_str()}, {2, "1"}, {4, "77"}});
  Press(Form26, 1);
  EXPECT_FALSE(Form26.Visible());
  EXPECT_FLOAT_EQ(PointTable(after, 1).Y, 10);
}

// A Bezier solid's column: every member's point and its knot in every
// knot row of the net, the last member's included; handles stay.
TEST_F(NumericFixTest, Form26OnABezierSolidSetsEveryKnotOfTheColumn) {
  AddBezierSolid(3, 7);  // grid rows 50..56, knot rows 50, 53, 56
  SetColumnCoordinate(head, 2, 3, 5);
  for (int32_t e = 1; e <= 3; ++e) EXPECT_FLOAT_EQ(PointTable(head + e, 2).Z, 5);
  for (int32_t g : {50, 53, 56}) {
    EXPECT_FLOAT_EQ(ControlGrid(g, 4).Z, 5) << g;
    EXPECT_FLOAT_EQ(ControlGrid(g, 4).X, NetPoint(g - 49, 4).X);
  }
  for (int32_t g : {51, 52, 54}) EXPECT_FLOAT_EQ(ControlGrid(g, 4).Z, NetPoint(g - 49, 4).Z) << g;
  for (int32_t c : {3, 5}) EXPECT_FLOAT_EQ(ControlGrid(50, c).Z, NetPoint(1, c).Z);
  EXPECT_FLOAT_EQ(CurrentControlColumn, 4);
  EXPECT_FLOAT_EQ(CurrentLastGridRow, 56);
  SetColumnCoordinate(head, 2, 0, 8);  // no axis
  EXPECT_FLOAT_EQ(ControlGrid(50, 4).Z, 5);
}

}  // namespace
}  // namespace selkirn::testlinefix
