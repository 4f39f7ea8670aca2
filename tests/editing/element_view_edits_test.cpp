// The element edits of the three orthographic views: move, copy, rotate and
// scale by each view's members, the copy's insertion and refusals, and the
// front and side views' click protocol through the shared blocks.
#include <cmath>

#include "../interaction/top_view_fixture.h"
#include "editing/element_offsets.h"
#include "editing/element_view_edits.h"
#include "editing/typed_numbers.h"
#include "editing/point_memory.h"
#include "editing/edit_commands.h"
#include "editing/undo_history.h"
#include "interaction/top_view_blocks.h"
#include "model/state.h"

namespace selkirn::testtopview {
namespace {

// Drives the element edits by direct calls, by press handlers and by main window buttons, then
// checks the stored points, row counts, messages and pixels. The tests work on shared global
// tables, so each fixture appends a small row and selects it before the edit runs. Rotation and
// scale also need a pivot stored in the view's ViewEditState, and scale reads its factor from
// PivotScaleFactor.
constexpr platform::Color kRed = platform::RGB(255, 0, 0);

// Points compare exactly: the edits' results are single-precision sums.
testing::AssertionResult Same(const Point3& p, const Point3& q) {
  // Float equality takes -0 and 0 as equal and fails on NaN, so a point spoiled by a bad factor
  // cannot pass.
  if (p.X == q.X && p.Y == q.Y && p.Z == q.Z) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << p.X << ", " << p.Y << ", " << p.Z << ") is not (" << q.X << ", "
                                     << q.Y << ", " << q.Z << ")";
}

class ElementViewEditTest : public TopViewTest {
 protected:
  void SetUp() override {
    TopViewTest::SetUp();
    // Three different coordinates make a mixed-up axis show, and the non-zero placement shows
    // whether an edit changed Position instead of the points.
    row = AddLine({{1, 2, 3}}, {10, 0, 0});
    SelectedRow = row;
  }
  int32_t row = 0;
};

// With (5, -2) the top view adds to X and Z: (1+5, 2, 3-2). The front view subtracts its second
// offset from Y, 2-(-2) = 4, and the side view adds to Y and Z: 2+5 = 7, 3-2 = 1.
TEST_F(ElementViewEditTest, EachViewMovesItsOwnTwoAxes) {
  struct Case {
    const char* view;
    void (*move)(double, double, int32_t);
    Point3 expected;
  } const cases[] = {
      {"top", [](double a, double b, int32_t r) { MoveElementTop(a, b, r); }, {6, 2, 1}},
      {"front", [](double a, double b, int32_t r) { MoveElementFront(a, b, r); }, {6, 4, 3}},
      {"side", [](double a, double b, int32_t r) { MoveElementSide(a, b, r); }, {1, 7, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    // The cases share one row, so the point is put back or the offsets would add up.
    PointTable(row, 1) = {1, 2, 3};
    c.move(5, -2, row);
    EXPECT_TRUE(Same(PointTable(row, 1), c.expected));
    EXPECT_TRUE(Same(ElementTable(row).Position, (Point3{10, 0, 0})));
    EXPECT_TRUE(Same(ElementTable(row).BoundsMax, c.expected));  // the stored bounds follow the points
  }
}

// Unlike MoveElementSide, the side copy subtracts both offsets: (-2, 5) gives Y = 2-(-2) = 4 and Z
// = 3-5 = -2.
TEST_F(ElementViewEditTest, EachViewCopiesWithItsOwnAxesDirectlyAfterTheRow) {
  const int32_t after = AddLine({{50, 0, 50}});
  struct Case {
    const char* view;
    bool (*copy)(int32_t);
    Point3 expected;
  } const cases[] = {
      {"top", [](int32_t r) { return CopyElementTop(5, -2, r); }, {6, 2, 1}},
      {"front", [](int32_t r) { return CopyElementFront(5, -2, r); }, {6, 4, 3}},
      {"side: the vertical offset first", [](int32_t r) { return CopyElementSide(-2, 5, r); }, {1, 4, -2}},
  };
  // Each copy goes in at row + 1 and pushes this row down by one, so after three cases it stands
  // at after + 3.
  int32_t moved = after;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    const float rows = RowCount;
    ASSERT_TRUE(c.copy(row));
    ++moved;
    EXPECT_EQ(RowCount, rows + 1);
    // The newest copy is found at row + 1 each time, because the earlier copies have been pushed
    // down with the rest.
    EXPECT_TRUE(Same(PointTable(row + 1, 1), c.expected));
    EXPECT_TRUE(Same(ElementTable(row + 1).Position, (Point3{10, 0, 0})));
    EXPECT_TRUE(Same(PointTable(row, 1), (Point3{1, 2, 3})));
    EXPECT_EQ(PointTable(moved, 1).X, 50);  // the row after it moved on
    EXPECT_EQ(TreeRowCount, RowCount);
  }
}

// The owner is looked for at most 200 rows up: a gap of 199 rows puts the member 200 below it and
// passes, a gap of 200 is refused.
TEST_F(ElementViewEditTest, AMemberCopyCountsOneMoreMemberOfItsOwner) {
  struct Case {
    const char* what;
    int16_t ownerType;
    int32_t gap;  // rows between the owner and the member
    std::vector<std::string> messages;
  } const cases[] = {
      {"solid 200 rows above", TypeSolid, 199, {}},
      {"group node right above", TypeGroup, 0, {}},
      {"solid 201 rows above", TypeSolid, 200, {"構成体が大きすぎます｡"}},
      {"Bezier solid", TypeBezierSolid, 0, {"ベジェ立体の場合は対応外", "立体に作成後実行して下さい。"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh start per case drops the earlier rows, and the fixture's own row with them, so row
    // must not be used after this.
    testing_support::StartProgramForTest("member-copy");
    const int32_t owner = AddRow(c.ownerType, KindPointSet, {});
    // The count covers the filler rows and the member itself: a gap of 199 gives 200.
    ChildCountOf(owner) = float(c.gap + 1);
    for (int32_t k = 0; k < c.gap; ++k) AddRow(TypeMember, KindClosedPolygon, {{0, 0, 0}});
    const int32_t member = AddRow(TypeMember, KindClosedPolygon, {{1, 1, 1}, {2, 1, 1}});
    const float rows = RowCount, members = ChildCountOf(owner);
    drv::ClearBoxes();
    // The mode is armed by hand, so that a refusal which ends it can be told from one that never
    // had a mode to end.
    EditMode = ModeCopyElement;
    InputState = 1;
    const bool copied = CopyElementTop(0, 0, member);
    EXPECT_EQ(drv::Messages(), c.messages);
    EXPECT_EQ(copied, c.messages.empty());
    EXPECT_EQ(RowCount, rows + (copied ? 1 : 0));
    EXPECT_EQ(ChildCountOf(owner), members + (copied ? 1 : 0));
    // One message singles out the size refusal: a Bezier owner gives two and a successful copy
    // none.
    if (c.messages.size() == 1) {  // "too large" ends the mode
      EXPECT_EQ(EditMode, 0);
    }
  }
}

TEST_F(ElementViewEditTest, RowsThatAreNoElementAreLeftAlone) {
  const int32_t node = AddRow(TypeGroup, KindPointSet, {{5, 5, 5}});
  // Covers row 0, row 1, a group node and the first row past the end. The last stays past the end
  // because no refused copy changes RowCount.
  for (int32_t r : {0, 1, node, int32_t(RowCount) + 1}) {
    SCOPED_TRACE(r);
    const float rows = RowCount;
    drv::ClearBoxes();
    EXPECT_FALSE(CopyElementTop(1, 1, r));
    EXPECT_EQ(drv::Messages(), std::vector<std::string>{"要素が選択されていないので中止"});
    EXPECT_EQ(RowCount, rows);
    // Move and scale return nothing, so their refusal is seen only in the node's point, compared
    // after the loop.
    MoveElementTop(1, 1, r);
    ScaleElementTop(r);
  }
  EXPECT_TRUE(Same(PointTable(node, 1), (Point3{5, 5, 5})));
}

TEST_F(ElementViewEditTest, RowsMovedOnCarryTheirAnimationAndAFullTableIsRefused) {
  const int32_t after = AddLine({{50, 0, 50}});
  ElementTable(row).AnimationFlag = 1;
  ElementTable(row).RotationStep = {0, 5, 0};
  // The two rows get different flags, so a shift that moved the points but left the animation
  // fields behind would show at after + 1.
  ElementTable(after).AnimationFlag = 0;
  ASSERT_TRUE(CopyElementTop(0, 0, row));
  EXPECT_EQ(ElementTable(row + 1).AnimationFlag, 1);  // the copy has the source's
  EXPECT_EQ(ElementTable(row + 1).RotationStep.Y, 5);
  EXPECT_EQ(ElementTable(after + 1).AnimationFlag, 0);  // not handed to the row after it
  EXPECT_EQ(ElementTable(after + 1).RotationStep.Y, 0);

  // The row count is held in two variables, and both go to the limit to make the table look full
  // without filling it.
  RowCount = float(kLastRow);
  RowCountVar = kLastRow;
  drv::ClearBoxes();
  EXPECT_FALSE(CopyElementTop(0, 0, row));
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{"行数が上限（24000行）を超えるので中止"});
  EXPECT_EQ(RowCount, kLastRow);
}

// The row stored in both variables is row + 1, exactly where the copy goes in, so both must move
// to row + 2.
TEST_F(ElementViewEditTest, AnInsertionKeepsStoredRowNumbersOnTheirRows) {
  const int32_t after = AddLine({{50, 0, 50}});
  CurrentNode = float(after);
  CopySourceRow = after;
  ASSERT_TRUE(CopyElementTop(0, 0, row));
  EXPECT_EQ(CurrentNode, after + 1);
  EXPECT_EQ(CopySourceRow, after + 1);
}

// A row of two points through the view's pivot: the pivot at the picture's
// centre, point 1 on it, point 2 ten pixels off along the given model axis.
class PivotEditTest : public TopViewTest {
 protected:
  void SetUp() override {
    TopViewTest::SetUp();
    row = AddLine({{0, 0, 0}, {0, 0, 0}});
    SelectedRow = row;
    UndoNewest = 0;
  }
  // The pivot is kept in picture pixels, not model units. The picture's centre shows the model
  // origin, so the pivot falls on point 1.
  void Pivot(ViewEditState& e) {
    e.basePointX = e.view.centreX;
    e.basePointY = e.view.centreY;
  }
  int32_t row = 0;
};

// Each view turns about the axis it looks along: Z in front, Y from the top, X from the side. The
// coordinate on that axis stays as it was.
TEST_F(PivotEditTest, ARotationTurnsCounterClockwiseAsSeenInItsView) {
  struct Case {
    const char* view;
    ViewEditState& (*edit)();
    double a, b, c;
    Point3 start, expected;
  } const cases[] = {
      // 10 px right of the pivot ends 10 px above it.
      {"front", FrontEdit, 0, 0, 90, {10, 0, 7}, {0, 10, 7}},
      {"top: above is towards -Z", TopEdit, 0, 90, 0, {10, 4, 0}, {0, 4, -10}},
      // 10 px above ends 10 px left, towards +Z.
      {"side", SideEdit, 90, 0, 0, {3, 10, 0}, {3, 0, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    PointTable(row, 2) = c.start;
    // The function returns a reference to the view's own state, so the pivot set here is the one
    // the next call reads.
    Pivot(c.edit());
    RotateElementInView(c.edit(), c.a, c.b, c.c, row);
    // Sine and cosine leave small remainders, so these results need a tolerance where the moves
    // compare exactly.
    EXPECT_NEAR(PointTable(row, 2).X, c.expected.X, 1e-4);
    EXPECT_NEAR(PointTable(row, 2).Y, c.expected.Y, 1e-4);
    EXPECT_NEAR(PointTable(row, 2).Z, c.expected.Z, 1e-4);
  }
}

TEST_F(PivotEditTest, ARotationTurnsAboutTheClickedPixelWhateverThePosition) {
  ElementTable(row).Position = {20, 0, 0};
  PointTable(row, 2) = {10, 0, 0};  // drawn 30 px right of the centre
  ViewEditState& e = FrontEdit();
  // Point 2 is drawn at 10+20 = 30 px and the pivot is at 20 px. Half a turn brings it to 10 px,
  // which is 10-20 = -10 once the placement is taken off.
  e.basePointX = e.view.centreX + 20;  // the pivot on point 1
  e.basePointY = e.view.centreY;
  RotateElementFront(0, 0, 180, row);
  EXPECT_NEAR(PointTable(row, 2).X, -10, 1e-4);
  EXPECT_NEAR(PointTable(row, 1).X, 0, 1e-4);
}

TEST_F(PivotEditTest, AScaleMovesTheViewsTwoAxesAlongTheLineFromThePivot) {
  struct Case {
    const char* view;
    ViewEditState& (*edit)();
    double factor;
    Point3 start, expected;
  } const cases[] = {
      {"top", TopEdit, 2, {10, 5, 10}, {20, 5, 20}},
      {"front", FrontEdit, 2, {10, -10, 5}, {20, -20, 5}},
      {"side", SideEdit, 2, {5, 10, -10}, {5, 20, -20}},
      {"factor 0 puts the point on the pivot", TopEdit, 0, {10, 5, 10}, {0, 5, 0}},
      {"no usable factor keeps the size", FrontEdit, INFINITY, {10, 3, 5}, {10, 3, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    PointTable(row, 2) = c.start;
    // The factor is no argument of the scale, so it has to be set in the shared variable before
    // the call.
    PivotScaleFactor = c.factor;
    Pivot(c.edit());
    ScaleElementInView(c.edit(), row);
    // Factor 2 takes 10 to 20 on the view's two axes and leaves the depth at 5. An infinite factor
    // must leave the point unchanged.
    EXPECT_TRUE(Same(PointTable(row, 2), c.expected));
  }
}

TEST_F(PivotEditTest, TheOutlinesCloseAsEachEditSays) {
  // An open line of three points in the front view: (0,0), (20,0), (20,-20)
  // on the screen; the closing segment runs diagonally back to the pivot.
  PointTable(row, 1) = {0, 0, 0};
  PointTable(row, 2) = {20, 0, 0};
  PointTable(row, 3) = {20, 20, 0};
  // The row was made with two points, so the third counts only once the point count is raised.
  PointCountOf(row) = 3;
  ClearUndoHistory();  // the row as the history knows it: the grey outline
  ViewEditState& e = FrontEdit();
  const float cx = e.view.centreX, cy = e.view.centreY;
  struct Case {
    const char* what;
    void (*edit)(ViewEditState&, int32_t);
    bool closed;
  } const cases[] = {
      {"move: open", [](ViewEditState& s, int32_t r) { MoveElementInView(s, 0, 0, r); }, false},
      {"rotate of an open line: open", [](ViewEditState& s, int32_t r) { RotateElementInView(s, 0, 0, 0, r); }, false},
      {"scale: closed", [](ViewEditState& s, int32_t r) { ScaleElementInView(s, r); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drawn afresh for each case, or the outline of the case before would still be in the picture
    // when the pixels are read.
    RedrawFrontView();
    Pivot(e);
    PivotScaleFactor = 1;
    c.edit(e, row);
    // This pixel is halfway along the closing segment from (20,-20) to (0,0), which no other
    // segment crosses.
    EXPECT_EQ(Form1.Picture2.Point(cx + 10, cy - 10) == kRed, c.closed);
    EXPECT_EQ(Form1.Picture2.Point(cx + 10, cy), kRed);  // the first segment
  }
}

// The front and side views run the same blocks with their own state.
TEST_F(ElementViewEditTest, TheFrontAndSideViewsMoveAndCopyByTheirClicks) {
  ViewEditState& front = FrontEdit();
  StartElementMove();
  const float fx = front.view.centreX, fy = front.view.centreY;
  // The order is right, left, right. The left press lies 4 right and 6 down of the first, and
  // screen Y runs downwards, so (1, 2, 3) becomes (1+4, 2-6, 3).
  ElementMoveRightPress(front, fx, fy);
  ElementMoveLeftPress(front, fx + 4, fy + 6);  // right and down
  ElementMoveRightPress(front, fx, fy);
  EXPECT_TRUE(Same(PointTable(row, 1), (Point3{5, -4, 3})));
  EXPECT_EQ(EditMode, 0);

  ViewEditState& side = SideEdit();
  // The copy starts from the row as just moved, (5, -4, 3): 3 px right gives Z = 3-3 = 0 and 2 px
  // up gives Y = -4+2 = -2.
  StartElementCopy();
  const float sx = side.view.centreX, sy = side.view.centreY;
  ElementCopyRightPress(side, sx, sy);
  ElementCopyLeftPress(side, sx + 3, sy - 2);  // right is -Z, up is +Y
  ElementCopyRightPress(side, sx, sy);
  EXPECT_TRUE(Same(PointTable(row + 1, 1), (Point3{5, -2, 0})));
  EXPECT_EQ(EditMode, 0);
}

TEST_F(ElementViewEditTest, TheNumericEditsTakeTheTypedOffsets) {
  PointTable(row, 1) = {1, 2, 3};
  ElementTable(row).Position = {};
  drv::Type(Form1.Text17, "10");
  // The X box before it holds a valid 10, so a command that applied boxes one by one would already
  // have moved the point to 11.
  drv::Type(Form1.Text18, "abc");  // no number: the command is refused before any change
  drv::Type(Form1.Text24, "-5");
  drv::Click(Form1.Command63);
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{kNotANumber});
  EXPECT_TRUE(Same(PointTable(row, 1), (Point3{1, 2, 3})));
  drv::Type(Form1.Text18, "0");
  drv::Click(Form1.Command63);
  EXPECT_TRUE(Same(PointTable(row, 1), (Point3{11, 2, -2})));
  // The copy uses the same boxes, which keep their text, and starts from the moved point: 11+10 =
  // 21 and -2-5 = -7.
  drv::Click(Form1.Command58);
  EXPECT_TRUE(Same(PointTable(row + 1, 1), (Point3{21, 2, -7})));
  EXPECT_TRUE(Same(ElementTable(row + 1).BoundsMin, (Point3{21, 2, -7})));
  EXPECT_TRUE(Same(PointTable(row, 1), (Point3{11, 2, -2})));
}

}  // namespace
}  // namespace selkirn::testtopview
