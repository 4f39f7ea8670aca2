// The object and line palette Form37: the edge split and join, the point and
// line memory, the object edits' set-up and the dialogs it fills.
#include "palette_fixture.h"

#include "editing/form13.h"
#include "editing/numeric_dialogs.h"
#include "editing/point_memory.h"
#include "model/state.h"
#include "views/redraw.h"

namespace selkirn::testpalette {
namespace {

int32_t Count(int32_t row) { return int32_t(PointCountOf(row)); }

TEST_F(PaletteTest, SplitAddsTheMidpointOfTheSelectedEdge) {
  const struct {
    const char* what;
    float kind;
    int32_t edge;
    int32_t newPoint;
    Point3 expected;
  } cases[] = {
      {"closing edge of a polygon", KindClosedPolygon, 5, 6, {2, 0, 0}},
      {"inner edge of a line", KindOpenLine, 2, 3, {6, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SelectedRow = AddElement(c.kind, {{0, 0, 0}, {4, 0, 0}, {8, 0, 2}, {8, 0, 8}, {4, 0, 0}});
    SelectedPoint = c.edge;
    driver::Click(Form37.Command23);
    const int32_t r = int32_t(SelectedRow);
    EXPECT_EQ(Count(r), 6);
    ExpectPoint(PointTable(r, c.newPoint), c.expected.X, c.expected.Y, c.expected.Z);
    ExpectPoint(PointTable(r, 6), c.kind == float(KindOpenLine) ? 4 : 2, 0, 0);
    EXPECT_EQ(Status(), "選択されたエッジ（構成要素１本）を２分割する");
  }
}

// The split of a polygon's closing edge: the new point lies between the
// old last point and point 1, never the slots past the count, and the views
// show the model as it now is, with no marker of the split left on them.
TEST_F(PaletteTest, ClosingEdgeSplitShowsTheNewPointAtOnce) {
  SelectedRow = AddElement(KindClosedPolygon, {{0, 0, 0}, {40, 0, 0}, {40, 0, 40}});
  const int32_t r = int32_t(SelectedRow);
  PointTable(r, 5) = PointTable(r, 6) = {80, 0, 80};  // stale slots
  RedrawFourViews();
  SelectedPoint = 3;
  driver::Click(Form37.Command23);
  EXPECT_EQ(Count(r), 4);
  ExpectPoint(PointTable(r, 4), 20, 0, 20);
  const std::vector<std::vector<uint32_t>> shown = OrthoPixels();
  RedrawFourViews();
  EXPECT_EQ(shown, OrthoPixels());
}

TEST_F(PaletteTest, SplitRefusesARowThatHoldsEightyPoints) {
  const int32_t r = AddElement(KindOpenLine, {});
  PointCountOf(r) = 80;
  SelectedRow = r, SelectedPoint = 3;
  driver::Click(Form37.Command23);
  EXPECT_EQ(Count(r), 80);
  ASSERT_EQ(driver::Messages().size(), 1u);
  EXPECT_EQ(driver::Messages()[0], "点数が８０に達しているので分割できません");
}

TEST_F(PaletteTest, JoinRemovesThePointAfterTheEdgeButNotAtTheLastTwoEdges) {
  const struct {
    int32_t edge;
    int32_t count;
  } cases[] = {{2, 4}, {4, 5}, {5, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edge);
    SelectedRow = AddElement(KindOpenLine, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}});
    SelectedPoint = c.edge;
    driver::Click(Form37.Command24);
    EXPECT_EQ(Count(int32_t(SelectedRow)), c.count);
    if (c.count == 4) ExpectPoint(PointTable(int32_t(SelectedRow), 3), 4, 0, 0);
  }
}

// A grid solid of three rings of four points.
class GridSolidPaletteTest : public PaletteTest {
 protected:
  void SetUp() override {
    PaletteTest::SetUp();
    head = AddRow(TypeSolid, KindSolidNode, {});
    ChildCountOf(head) = 3;
    for (int m = 0; m < 3; ++m)
      AddRow(TypeMember, KindClosedPolygon, {{0, float(m), 0}, {2, float(m), 0}, {2, float(m), 2}, {0, float(m), 2}});
  }
  int32_t head = 0;
};

TEST_F(GridSolidPaletteTest, SplitAndJoinChangeEveryRingAtTheSameEdge) {
  SelectedRow = head + 2, SelectedPoint = 1;
  driver::Click(Form37.Command23);
  for (int32_t q = head + 1; q <= head + 3; ++q) {
    EXPECT_EQ(Count(q), 5);
    ExpectPoint(PointTable(q, 2), 1, float(q - head - 1), 0);
  }
  driver::Click(Form37.Command24);
  for (int32_t q = head + 1; q <= head + 3; ++q) {
    EXPECT_EQ(Count(q), 4);
    ExpectPoint(PointTable(q, 2), 2, float(q - head - 1), 0);
  }
}

// Each closed ring splits its own closing edge: the new point goes last.
TEST_F(GridSolidPaletteTest, SplittingTheClosingEdgeAppendsToEveryRing) {
  SelectedRow = head + 1, SelectedPoint = 4;
  driver::Click(Form37.Command23);
  for (int32_t q = head + 1; q <= head + 3; ++q) {
    EXPECT_EQ(Count(q), 5);
    ExpectPoint(PointTable(q, 5), 0, float(q - head - 1), 1);
    ExpectPoint(PointTable(q, 4), 0, float(q - head - 1), 2);
  }
  EXPECT_TRUE(driver::Messages().empty());
}

TEST_F(GridSolidPaletteTest, RememberedRingTransfersOntoAnotherRingHeaderIncluded) {
  SelectedRow = head + 1;
  driver::Click(Form37.Command14);  // "横線記憶"
  EXPECT_DOUBLE_EQ(CopySourceRow, head + 1);
  const int32_t target = AddElement(KindOpenLine, {{9, 9, 9}});
  SelectedRow = target;
  driver::Click(Form37.Command15);  // "横線転写"
  EXPECT_FLOAT_EQ(MemberKindOf(target), KindClosedPolygon);
  EXPECT_EQ(Count(target), 4);
  for (int k = 1; k <= 4; ++k) {
    const Point3 p = PointTable(head + 1, k);
    ExpectPoint(PointTable(target, k), p.X, p.Y, p.Z);
  }
}

TEST_F(PaletteTest, PointMemoryCopiesOnePointAndKeepsTheSource) {
  const int32_t from = AddElement(KindOpenLine, {{1, 2, 3}, {4, 5, 6}});
  const int32_t to = AddElement(KindOpenLine, {{0, 0, 0}, {0, 0, 0}});
  SelectedRow = from, SelectedPoint = 2;
  driver::Click(Form37.Command11);
  SelectedRow = to, SelectedPoint = 1;
  driver::Click(Form37.Command12);
  ExpectPoint(PointTable(to, 1), 4, 5, 6);
  EXPECT_DOUBLE_EQ(CopySourceRow, from);
  EXPECT_DOUBLE_EQ(CopySourcePoint, 2);
}

// Point 0 (as before any pick) names the row's header: the transfer leaves it.
TEST_F(PaletteTest, PointTransferNeverWritesTheRowHeader) {
  const int32_t from = AddElement(KindOpenLine, {{1, 2, 3}, {4, 5, 6}});
  const int32_t to = AddElement(KindClosedPolygon, {{7, 8, 9}, {0, 0, 0}, {1, 1, 1}});
  SelectedRow = from, SelectedPoint = 2;
  driver::Click(Form37.Command11);
  const Point3 header = PointTable(to, 0);
  SelectedRow = to, SelectedPoint = 0;
  driver::Click(Form37.Command12);
  ExpectPoint(PointTable(to, 0), header.X, header.Y, header.Z);
  EXPECT_EQ(PointCountOf(to), 3);
}

// The memory addresses the member's own knot row, FirstGridRow + 3d - 3.
TEST_F(PaletteTest, MemoryOfABezierMemberUsesItsKnotRowInTheSolidsNet) {
  const int32_t h = AddRow(TypeBezierSolid, KindBezierSolidNode, {});
  ElementTable(h).CurveFlag = 1;
  SolidNumberOf(h) = 2;
  ChildCountOf(h) = 2;
  const int32_t member = AddRow(TypeMember, KindClosedPolygon, {{0, 0, 0}, {1, 0, 0}});
  AddRow(TypeMember, KindClosedPolygon, {{0, 1, 0}, {1, 1, 0}});
  SolidTable(2).FirstGridRow = 40;
  SolidTable(2).LastGridRow = 43;
  SolidTable(2).Columns = 4;
  for (int c = 0; c <= 4; ++c) ControlGrid(43, c) = {float(c), 7, 0};
  CurrentRow = h;
  SelectedRow = member + 1, SelectedPoint = 1;
  driver::Click(Form37.Command14);  // the line: knot row 4 of the net
  EXPECT_FLOAT_EQ(CurrentControlRow, 4);
  ExpectPoint(ControlCopyBuffer(4), 4, 7, 0);
  SelectedPoint = 2;
  driver::Click(Form37.Command11);  // the point replaces entry 1 with its knot, column 4
  ExpectPoint(ControlCopyBuffer(1), 4, 7, 0);
}

// The refusal disarms the mode: a later click must not run the rotation
// with another edit's click count.
TEST_F(PaletteTest, ObjectButtonOnAPlainElementRefusesAndDisarms) {
  CurrentNode = float(AddElement(KindOpenLine, {{0, 0, 0}, {1, 0, 0}}));
  EditModeStep = 0;
  driver::Click(Form37.Command6);  // "物体回転"
  EXPECT_EQ(EditMode, ModeIdle);
  EXPECT_EQ(EditModeStep, 0);
  EXPECT_DOUBLE_EQ(SelectedRow, CurrentNode);
  EXPECT_EQ(Status(), "現在選択されている物体を回転させる");
  EXPECT_EQ(driver::Messages(), std::vector<std::string>{"選定されたのが物体以外なのでキャンセル"});
}

TEST_F(GridSolidPaletteTest, ObjectButtonsBoxTheSolidAndArm) {
  CurrentNode = float(head);
  ElementTable(head).Position = {10, 0, 0};
  RedrawFourViews();  // the views show the model, as the user sees it
  const auto before = OrthoPixels();
  driver::Click(Form37.Command8);  // "変形移動"
  EXPECT_EQ(EditMode, ModeMoveObject);
  EXPECT_EQ(EditModeStep, 1);
  EXPECT_FLOAT_EQ(RubberBoxTop.X1, ViewCentreXTop + 10);
  EXPECT_FLOAT_EQ(RubberBoxTop.X2, ViewCentreXTop + 12);
  EXPECT_FLOAT_EQ(RubberBoxTop.Y2, ViewCentreYTop + 2);
  const auto boxed = OrthoPixels();
  EXPECT_NE(boxed, before);
  driver::Click(Form37.Command8);  // armed again: the box stays
  EXPECT_EQ(OrthoPixels(), boxed);
}

TEST_F(PaletteTest, DialogButtonsShowTheirDialogFilled) {
  SelectedRow = AddElement(KindOpenLine, {{1.5f, -2, 3}, {4, 5, 6}});
  SelectedPoint = 1;
  CopySourceRow = 7, CopySourcePoint = 3;
  driver::Click(Form37.Command19);
  EXPECT_TRUE(Form22.Visible());
  EXPECT_EQ(Form22.Text(1).Text(), platform::DoubleToText(SelectedRow));
  EXPECT_EQ(Form22.Text(3).Text(), "1.5");
  EXPECT_EQ(Form22.Text(4).Text(), "-2");
  driver::Click(Form37.Command13);
  EXPECT_EQ(Form24.Text(1).Text(), "7");
  EXPECT_EQ(Form24.Text(2).Text(), "3");
  driver::Click(Form37.Command18);
  EXPECT_EQ(Form23.Text(4).Text(), "7");
  EXPECT_EQ(Form23.Text(1).Text(), "1");
  driver::Click(Form37.Command21);
  EXPECT_EQ(Form27.Text(4).Text(), "0");
  driver::Click(Form37.Command5);
  EXPECT_TRUE(Form13.Visible());
  EXPECT_EQ(Form13.Text(4).Text(), "1");
}

}  // namespace
}  // namespace selkirn::testpalette
