// The translated and the mirrored copies of single rows: what each kind of
// row gives, the new solid records and nets, the rows passed over.
#include "bezier_edit/bezier_primitives.h"
#include "editing/mirror_copy.h"
#include "editing/node_numeric_dialogs.h"
#include "editing/object_transforms.h"
#include "editing_fixture.h"
#include "model/messages.h"

namespace selkirn::testediting {
namespace {

using RowCopyTest = EditingTest;

// Copies single rows with CopyRowTranslated and CopyRowMirrored, then checks the rows appended at
// the end of the table, so a copy's index follows from the number of rows its source takes. What
// is copied depends on the row type: elements and solids get moved or mirrored points, groups stay
// unchanged, and rows that cannot stand alone are passed over. Solids also take a new number from
// SolidCounterCopy, and Bezier shapes take new control rows after LastUsedGridRow. The last test
// reaches the same limits through the form's commands, where a whole subtree must fit.
TEST_F(RowCopyTest, AnElementsCopyIsMovedAndBoundedWhereItIsDrawn) {
  const int32_t line = AddLine({{1, 2, 3}, {4, -5, 6}}, {100, 0, 0}, 3);
  ElementTable(line).RowPosition = 7;
  ElementTable(line).Colour = {1, 2, 3};
  CopyRowTranslated(line, 10, 0, -1);
  const int32_t copy = ToIndex(RowCount);
  ASSERT_EQ(copy, line + 1);
  Expect(PointTable(copy, 1), 11, 2, 2);
  // The box is measured from the moved points alone: X runs from 1 + 10 = 11 to 4 + 10 = 14,
  // without the Position of 100.
  Expect(ElementTable(copy).BoundsMin, 11, -5, 2);
  Expect(ElementTable(copy).BoundsMax, 14, 2, 5);
  EXPECT_EQ(ElementTable(copy).TreeLevel, 3);   // the copy keeps its level
  EXPECT_EQ(ElementTable(copy).RowPosition, 0);
  EXPECT_EQ(ElementTable(copy).Colour.G, 2);
  // Kept, so that the copy of a placed shape stands beside it.
  EXPECT_EQ(ElementTable(copy).Position.X, 100);
}

TEST_F(RowCopyTest, RowsThatAreNotCopiedAlone) {
  const int32_t head = AddGridSolid(1);
  const int32_t face = AddRow(TypeMapFace, KindPointSet, {});
  const float rows = RowCount, solids = SolidCounterCopy;
  // The root, a member of a solid and a map face are all passed over by both functions. The solid
  // counter is checked as well as the row count, so a skipped row must not use up a number.
  for (int32_t r : {1, head + 1, face}) {
    CopyRowTranslated(r, 1, 0, 0);
    CopyRowMirrored(r, 2, 0, 0, 0);
  }
  CopyRowMirrored(head, 4, 0, 0, 0);  // no such axis
  EXPECT_EQ(RowCount, rows);
  EXPECT_EQ(SolidCounterCopy, solids);
}

TEST_F(RowCopyTest, AGroupIsCopiedAsItIs) {
  const int32_t group = AddRow(TypeGroup, KindPointSet, {}, {1, 2, 3});
  PointCountOf(group) = 13;
  // The group's point slots are carried over as plain values: an offset of 10 would make this (17,
  // 18, 19), but it stays as set, and so does Position.
  PointTable(group, 5) = {7, 8, 9};
  CopyRowTranslated(group, 10, 10, 10);
  CopyRowMirrored(group, 1, 0, 0, 50);
  for (int32_t copy : {group + 1, group + 2}) {
    Expect(ElementTable(copy).Position, 1, 2, 3);
    Expect(PointTable(copy, 5), 7, 8, 9);
  }
}

TEST_F(RowCopyTest, AGridSolidTakesANewNumberButNoRecordOrNet) {
  const int32_t head = AddGridSolid(2);
  PointTable(head, 12) = {0, 0, 0};  // the map range
  PointTable(head, 13) = {1, 1, 1};
  const float grid = LastUsedGridRow, next = SolidCounterCopy + 1;
  CopyRowTranslated(head, 5, 0, 0);
  // The source takes three rows, a head and two members, so its copy starts at head + 3.
  const int32_t copy = head + 3;
  EXPECT_EQ(SolidNumberOf(copy), next);
  EXPECT_EQ(SolidNumberOf(copy + 2), next);
  EXPECT_EQ(SolidCounter, next);
  // A grid solid has no control net, so its copy must leave the grid's fill mark where it was.
  EXPECT_EQ(LastUsedGridRow, grid);
  Expect(PointTable(copy + 2, 2), 7, 10, 0);
  Expect(ElementTable(copy).BoundsMin, 6, 0, 0);  // the box of the moved members
  Expect(ElementTable(copy).BoundsMax, 7, 10, 0);
  Expect(PointTable(copy, 13), 6, 1, 1);  // the map range follows the points
}

TEST_F(RowCopyTest, ABezierSolidsCopyHasARecordAndNetOfItsOwn) {
  const int32_t head = AddBezierSolid();
  SolidTable(ToIndex(SolidNumberOf(head))).DivisionsU = 9;
  SolidTable(ToIndex(SolidNumberOf(head))).SurfaceColour = {7, 7, 7};
  const SolidRecord source = SolidOf(head);
  const float grid = LastUsedGridRow;
  const int32_t next = ToIndex(SolidCounterCopy) + 1;
  // The record the copy will take is given a colour beforehand. Finding it unchanged afterwards
  // shows that the copy writes neither the source's colour of 7 nor a default there.
  SolidTable(next).SurfaceColour = {1, 2, 3};
  CopyRowTranslated(head, 0, 100, 0);
  const int32_t copy = head + 4;
  EXPECT_EQ(SolidNumberOf(copy), next);
  EXPECT_EQ(SolidNumberOf(copy + 3), next);
  const SolidRecord& net = SolidTable(next);
  EXPECT_EQ(net.FirstGridRow, grid + 1);
  EXPECT_EQ(net.LastGridRow, grid + source.Rows);
  EXPECT_EQ(LastUsedGridRow, grid + source.Rows);
  EXPECT_EQ(NewLastGridRow, LastUsedGridRow);
  EXPECT_EQ(NewSolidRows, source.Rows);
  // The source's 9 divisions are not carried over; the new record starts at 5 each way.
  EXPECT_EQ(net.DivisionsU, 5);
  EXPECT_EQ(net.DivisionsV, 5);
  EXPECT_EQ(net.ShadeFactor, 1);
  EXPECT_EQ(net.SurfaceColour.G, 2);  // not written
  for (int c = 1; c <= ToIndex(net.Columns); ++c) {
    // The last control row is compared, so a copy that stopped short of the whole net would fail
    // here.
    const Point3 p = ControlGrid(ToIndex(source.LastGridRow), c);
    Expect(ControlGrid(ToIndex(net.LastGridRow), c), p.X, p.Y + 100, p.Z);
  }
}

// A Bezier outline is drawn from its own control row: the copy gets one,
// moved or mirrored with its points.
TEST_F(RowCopyTest, ABezierOutlinesCopyIsDrawnFromANetOfItsOwn) {
  const int32_t line = AddRow(TypeElement, KindClosedPolygon, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
  RebuildNodeTree();
  MakeBezierSurfaceFromPolygon(line);
  // The rest of the test reads the outline's solid record and net, so it stops here if the
  // conversion did not happen.
  ASSERT_EQ(MemberKindOf(line), KindBezierOutline);
  const SolidRecord source = SolidOf(line);
  CopyRowTranslated(line, 5, 0, 0);
  CopyRowMirrored(line, 2, -10, 0, 0);
  // The first point has X 0. Moving it by 5 gives 5, and mirroring it at X = -10 gives 2 * -10 - 0
  // = -20; the first control point must follow it in both copies.
  for (const auto& [copy, x] : {std::pair{line + 1, 5.0f}, {line + 2, -20.0f}}) {
    SCOPED_TRACE(copy);
    EXPECT_NE(SolidNumberOf(copy), SolidNumberOf(line));
    const SolidRecord& net = SolidOf(copy);
    EXPECT_EQ(net.Columns, source.Columns);
    EXPECT_GT(net.FirstGridRow, source.LastGridRow);
    EXPECT_FLOAT_EQ(ControlGrid(ToIndex(net.FirstGridRow), 1).X, x);
  }
}

TEST_F(RowCopyTest, AMirroredElementLiesAtItsMirrorImageAtLevelTwo) {
  const int32_t line = AddLine({{1, 0, 0}, {2, 3, 0}}, {5, 0, 0}, 4);
  CopyRowMirrored(line, 2, 0, 0, 0);
  const int32_t copy = line + 1;
  EXPECT_EQ(ElementTable(copy).TreeLevel, 2);
  Expect(ElementTable(copy).Position, 0, 0, 0);
  // The placement is folded into the points before mirroring: 5 + 1 = 6 becomes -6, and Position
  // goes back to 0. Keeping the old Position as well would shift the image by 5.
  Expect(PointTable(copy, 1), -6, 0, 0);
  Expect(ElementTable(copy).BoundsMin, -7, 0, 0);
  Expect(ElementTable(copy).BoundsMax, -6, 3, 0);
  CopyRowMirrored(copy, 2, 0, 0, 0);  // twice gives the source back, as drawn
  Expect(PointTable(copy + 1, 2), 7, 3, 0);
}

TEST_F(RowCopyTest, AMirroredSolidMirrorsItsMapRangeWithoutSwappingIt) {
  const int32_t head = AddGridSolid(1);
  PointTable(head, 12) = {0, 0, 0};
  PointTable(head, 13) = {5, 5, 10};
  ElementTable(head).CloneMark = kCloneMaster;
  CopyRowMirrored(head, 1, 0, 0, 20);
  const int32_t copy = head + 2;
  // Mirroring at Z = 20 gives 2 * 20 - 0 = 40 and 2 * 20 - 10 = 30. Slot 12 now holds the larger
  // Z, so a reader of a copied range cannot rely on slot 12 being the lower corner.
  EXPECT_FLOAT_EQ(PointTable(copy, 12).Z, 40);
  EXPECT_FLOAT_EQ(PointTable(copy, 13).Z, 30);
  EXPECT_FLOAT_EQ(PointTable(copy, 13).X, 5);
  EXPECT_EQ(ElementTable(copy).CloneMark, kCloneMaster);
  Expect(PointTable(copy + 1, 2), 1, 10, 40);
}

TEST_F(RowCopyTest, ACopyOfAFullTableIsRefusedWithOneMessage) {
  const int32_t head = AddBezierSolid();
  const float rows = RowCount;
  // Two control rows remain, while the solid's net needs seven.
  LastUsedGridRow = float(kLastGridRow - 2);
  CopyRowTranslated(head, 1, 0, 0);
  EXPECT_EQ(RowCount, rows);
  EXPECT_EQ(Messages(), std::vector<std::string>{msg::kGridFull});
  // The grid gets its room back, so the second refusal can come only from the solid numbers
  // running out.
  LastUsedGridRow = 0;
  SolidCounterCopy = float(kLastSolid);
  drv::ClearBoxes();
  CopyRowMirrored(head, 1, 0, 0, 0);
  EXPECT_EQ(RowCount, rows);
  EXPECT_EQ(Messages(), std::vector<std::string>{msg::kSolidsFull});
}

}  // namespace
}  // namespace selkirn::testediting

namespace selkirn::testediting {
namespace {

// A node copy that does not fit whole is refused before its first row,
// with one message: no half of a subtree is left behind.
TEST_F(RowCopyTest, NodeCopiesThatDoNotFitAreRefusedWhole) {
  const int32_t group = AddRow(TypeGroup, KindPointSet, {});
  // Counts direct children only, the line and the solid's head; with the group itself and the
  // solid's three members the subtree has six rows.
  ChildCountOf(group) = 2;
  AddLine({{0, 0, 0}, {50, 0, 0}}, {}, 3);
  AddBezierSolid(0, 3);
  CurrentNode = float(group);
  const float rows = RowCount;

  drv::Click(Form1.mnuEditItem(9));  // "ノード全体数値複写"
  drv::Type(Form29.Text4, "5000");   // 5000 blocks of 6 rows
  drv::Click(Form29.Command1);
  EXPECT_EQ(RowCount, rows);
  EXPECT_EQ(Messages().size(), 1u);
  // The dialog closes even though the copy was refused.
  EXPECT_FALSE(Form29.Visible());

  drv::ClearBoxes();
  // The line needs no net and could be copied by itself. An unchanged row count therefore shows
  // that the solid's need for seven control rows is checked before the first row of the subtree is
  // written.
  LastUsedGridRow = float(kLastGridRow - 3);  // no room for the solid's net
  SelectedRow = group + 1;
  LinePickView = 1;
  drv::Click(Form1.Command3);  // "ﾐﾗｰ複写"
  EXPECT_EQ(RowCount, rows);
  EXPECT_EQ(Messages(), std::vector<std::string>{msg::kGridFull});
}

}  // namespace
}  // namespace selkirn::testediting
