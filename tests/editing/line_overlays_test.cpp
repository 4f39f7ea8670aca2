// The overlays of the line fix and the column fix: which boxes and handle
// lines they show, how a pick moves the filled box or the row marker, and
// that their last drawing leaves the views as they were.
#include "line_fix_fixture.h"

#include <functional>
#include <utility>

#include "editing/line_fix_drawing.h"
#include "editing/line_fix_handles.h"
#include "model/state.h"

namespace selkirn::testlinefix {
namespace {

constexpr platform::Color kCyan = platform::RGB(0, 255, 255);

ScreenPoint TopPixel(const Point3& p) { return {ViewCentreXTop + p.X, ViewCentreYTop + p.Z}; }
platform::Color TopAt(const ScreenPoint& s) { return Form1.Picture1.Point(s.X, s.Y); }
// Beside the centre of a box: the handle lines through the centre invert
// it again.
ScreenPoint InBox(const ScreenPoint& s) { return {s.X + 1, s.Y + 1}; }
ScreenPoint Midway(const ScreenPoint& a, const ScreenPoint& b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2}; }

// The handle lines of one control row: knot to the handle after it, the
// handle before the next knot to it, never handle to handle; a closed row
// of 3K columns also joins its last column to knot 1.
TEST_F(LineFixTest, TheRowOverlayJoinsEachKnotToItsHandlesOnly) {
  struct Case {
    const char* what;
    float kind;
    int32_t columns;
    std::vector<std::pair<int, int>> drawn, notDrawn;
  };
  const Case cases[] = {
      {"open row of 7", KindOpenLine, 7, {{1, 2}, {3, 4}, {4, 5}, {6, 7}}, {{2, 3}, {5, 6}}},
      {"closed row of 9", KindClosedPolygon, 9, {{1, 2}, {3, 4}, {4, 5}, {6, 7}, {7, 8}, {9, 1}}, {{2, 3}, {8, 9}}},
      {"closed row of 10", KindClosedPolygon, 10, {{7, 8}, {9, 10}}, {{8, 9}, {10, 1}}},
      {"open row of 3", KindOpenLine, 3, {}, {{1, 2}, {2, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    AddBezierSolid(1, c.columns, c.kind);
    // Along a row; the last column drops 40 below it, so that its line
    // back to knot 1 crosses no other.
    for (int32_t i = 1; i <= c.columns; ++i) ControlGrid(50, i) = {12.0f * float(i), 0, i == c.columns ? 40.0f : 0};
    const Pictures base = FixBase(0);
    drv::Click(Form1.Command39);  // SelectedRow 0 stands for the first member
    auto mid = [](std::pair<int, int> l) { return Midway(TopPixel(ControlGrid(50, l.first)), TopPixel(ControlGrid(50, l.second))); };
    auto overlay = [&](ScreenPoint s) { return OverlayAt(base, 0, s.X, s.Y); };
    for (auto l : c.drawn) EXPECT_EQ(overlay(mid(l)), kCyanOnWhite) << l.first << "-" << l.second;
    for (auto l : c.notDrawn) EXPECT_EQ(overlay(mid(l)), platform::kWhite) << l.first << "-" << l.second;
    EXPECT_FLOAT_EQ(CurrentControlRow, 1);
    // The row's curve shows along the handle lines too.
    for (auto l : c.drawn) EXPECT_NE(TopAt(mid(l)), platform::kWhite) << l.first << "-" << l.second;
    // The overlay drawn again takes itself off.
    for (auto draw : {DrawHorizontalLineHandlesTop, DrawHorizontalLineHandlesFront, DrawHorizontalLineHandlesSide})
      draw(0, 0);
    EXPECT_EQ(Ortho(), base);
  }
}

TEST_F(LineFixTest, AFirstMemberNeitherOpenNorClosedShowsNoOverlayButLoadsTheSolid) {
  AddBezierSolid(3, 7, KindPointSet);
  CurrentControlRow = CurrentFirstGridRow = CurrentSolidColumns = 0;
  Form1.Picture3.DrawMode = platform::DrawCopyPen;
  const Pictures blank = Ortho();
  DrawHorizontalLineHandlesSide(head + 3, 1);
  EXPECT_EQ(Ortho(), blank);
  EXPECT_FLOAT_EQ(CurrentControlRow, 7);
  EXPECT_FLOAT_EQ(CurrentFirstGridRow, 50);
  EXPECT_FLOAT_EQ(CurrentLastGridRow, 56);
  EXPECT_FLOAT_EQ(CurrentSolidColumns, 7);
  EXPECT_EQ(Form1.Picture3.DrawMode, platform::DrawXorPen);
}

// A left click on another control point of the line moves the filled box:
// afterwards the overlay drawn for the new point takes every box off. A
// fix begun with no point selected has no filled box to move.
TEST_F(LineFixTest, APickMovesTheFilledBoxInEveryView) {
  for (int32_t start : {1, 0}) {
    SCOPED_TRACE(start);
    SetUp();
    AddBezierSolid(3, 7);
    SelectedRow = head + 2;
    SelectedPoint = start;
    const Pictures base = FixBase(SelectedRow);
    drv::Click(Form1.Command39);
    const ScreenPoint p = TopPixel(NetPoint(4, 4));
    drv::MouseDown(Form1.Picture1, 1, 0, p.X, p.Y);
    drv::MouseUp(Form1.Picture1, 1, 0, p.X, p.Y);
    EXPECT_DOUBLE_EQ(SelectedPoint, 4);
    EXPECT_EQ(OverlayAt(base, 0, InBox(p).X, InBox(p).Y), kCyanOnWhite);
    DrawHorizontalLineHandlesTop(SelectedRow, 4);
    DrawHorizontalLineHandlesFront(SelectedRow, 4);
    DrawHorizontalLineHandlesSide(SelectedRow, 4);
    EXPECT_EQ(Ortho(), base);
  }
}

// With editable control lines a pick shows in the top view only; the end
// of the fix first moves the other two views' filled box along, so that
// no box is left inverted anywhere.
TEST_F(LineFixTest, TheEndOfADirectFixLeavesNoBoxInAnyView) {
  AddBezierSolid(3, 7);
  ControlLineDisplay = 1;
  SelectedRow = 52;  // control row 3, a handle row
  SelectedPoint = 1;
  const Pictures base = FixBase(SelectedRow, true);
  drv::Click(Form1.Command39);
  const ScreenPoint p = TopPixel(NetPoint(3, 5));
  drv::MouseDown(Form1.Picture1, 1, 0, p.X, p.Y);
  drv::MouseUp(Form1.Picture1, 1, 0, p.X, p.Y);
  ASSERT_DOUBLE_EQ(SelectedPoint, 5);
  const Point3 q = NetPoint(3, 1);
  EXPECT_EQ(OverlayAt(base, 1, ViewCentreXFront + q.X + 1, ViewCentreYFront - q.Y + 1), kCyanOnWhite);  // still filled
  EraseHorizontalLineHandles(SelectedRow, SelectedPoint, true);
  EXPECT_EQ(Ortho(), base);
}

// The knots of the net go back into the member rows at the right click that
// ends the fix: as many points as the first member holds, into every member.
TEST_F(LineFixTest, TheEndOfTheFixWritesTheKnotsBackIntoTheMembers) {
  AddBezierSolid(2, 7);
  PointCountOf(head + 2) = 4;
  PointTable(head + 2, 4) = {5, 5, 5};
  for (int32_t e = 1; e <= 2; ++e)
    for (int32_t k = 1; k <= 3; ++k) PointTable(head + e, k) = {0, 0, 0};
  ControlGrid(53, 4) = {1.5f, -2.25f, 3.125f};  // knot 2 of member 2, moved in the net
  SelectedRow = head + 2;
  SelectedPoint = 1;
  drv::Click(Form1.Command39);
  drv::MouseDown(Form1.Picture1, 2, 0, 10, 10);
  drv::MouseUp(Form1.Picture1, 2, 0, 10, 10);
  EXPECT_EQ(EditMode, 0);
  for (int32_t e = 1; e <= 2; ++e)
    for (int32_t k = 1; k <= 3; ++k) ExpectPoint(PointTable(head + e, k), ControlGrid(50 + 3 * e - 3, 3 * k - 2));
  ExpectPoint(PointTable(head + 2, 2), {1.5f, -2.25f, 3.125f});
  ExpectPoint(PointTable(head + 2, 4), {5, 5, 5});
  EXPECT_FLOAT_EQ(PointCountOf(head + 2), 4);
}

// A grid solid of four rings: the column fix boxes point 2 of every ring,
// a click on another ring's point moves the marker there, and the overlay's
// last drawing takes it all off.
TEST_F(LineFixTest, TheColumnFixOfAGridSolidMovesItsMarkerAndTakesItselfOff) {
  head = AddRow(TypeSolid, KindSolidNode, {});
  ChildCountOf(head) = 4;
  for (float m = 1; m <= 4; ++m)
    AddRow(TypeMember, KindClosedPolygon, {{10, 10 * m, 10 * m}, {20, 10 * m, 10 * m}, {30, 10 * m, 10 * m}});
  CurrentRow = head;
  SelectedRow = head + 1;
  SelectedPoint = 2;
  const Pictures blank = Ortho();
  drv::Click(Form1.Command25);
  auto pixel = [&](int32_t m) { return TopPixel(PointTable(head + m, 2)); };
  EXPECT_EQ(TopAt(pixel(1)), kCyanOnWhite);
  EXPECT_EQ(TopAt(pixel(3)), platform::kWhite);
  const ScreenPoint p = pixel(3);
  drv::MouseDown(Form1.Picture1, 1, 0, p.X, p.Y);
  drv::MouseUp(Form1.Picture1, 1, 0, p.X, p.Y);
  EXPECT_DOUBLE_EQ(SelectedRow, head + 3);
  EXPECT_EQ(TopAt(pixel(1)), platform::kWhite);
  EXPECT_EQ(TopAt(pixel(3)), kCyanOnWhite);
  SwitchControlLineOverlay(int32_t(SelectedRow), 2);
  EXPECT_EQ(Ortho(), blank);
}

// A Bezier solid's column: a box at every control row, lines from each
// knot to its handles (none between two handles, none past the last
// segment), the marker moving with a pick; the last drawing leaves only
// the cross at the cursor that the click moved.
TEST_F(LineFixTest, TheColumnFixOfABezierSolidShowsItsHandleLines) {
  struct Case {
    int32_t rows;
    std::vector<int> drawn, notDrawn;  // line i runs from control row i to i + 1
  };
  const Case cases[] = {{7, {1, 3, 4, 6}, {2, 5}}, {8, {1, 3, 4, 6}, {2, 5, 7}}, {3, {}, {1, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    SetUp();
    AddBezierSolid(3, 7);
    SolidTable(1).Rows = float(c.rows);
    SolidTable(1).LastGridRow = float(50 + c.rows - 1);
    for (int32_t i = 1; i <= c.rows; ++i) ControlGrid(50 + i - 1, 4) = NetPoint(i, 4);
    SelectedRow = 1;
    SelectedPoint = 2;  // control column 4
    const Pictures blank = Ortho();
    drv::Click(Form1.Command25);
    auto pixel = [](int32_t i) { return TopPixel(NetPoint(i, 4)); };
    for (int i : c.drawn) EXPECT_EQ(TopAt(Midway(pixel(i), pixel(i + 1))), kCyanOnWhite) << i;
    for (int i : c.notDrawn) EXPECT_EQ(TopAt(Midway(pixel(i), pixel(i + 1))), platform::kWhite) << i;
    EXPECT_FLOAT_EQ(CurrentControlColumn, 4);
    const ScreenPoint p = pixel(3);
    drv::MouseDown(Form1.Picture1, 1, 0, p.X, p.Y);
    drv::MouseUp(Form1.Picture1, 1, 0, p.X, p.Y);
    EXPECT_DOUBLE_EQ(SelectedRow, 3);
    EXPECT_EQ(TopAt(InBox(p)), kCyanOnWhite);
    SwitchControlLineOverlay(int32_t(SelectedRow), 2);
    ToggleSmallCursorCross(TopView(), kCyan);
    EXPECT_EQ(Ortho(), blank);
  }
}

// Rows of the column outside the solid have no box on screen: a marker
// move to or from one changes nothing.
TEST_F(LineFixTest, AMarkerMoveOutsideTheNetDrawsNothing) {
  AddBezierSolid(3, 7);
  const Pictures blank = Ortho();
  MoveRowMarkerTop(1, 0, 9);
  MoveRowMarkerFront(0, 12, -1);
  EXPECT_EQ(Ortho(), blank);
  EXPECT_FLOAT_EQ(CurrentControlColumn, 1);
}

}  // namespace
}  // namespace selkirn::testlinefix
