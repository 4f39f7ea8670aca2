// The object and node transform engine: each operation on each kind of row
// and copy mode, the object copy's rows and net, and the refusals.
#include "editing/form13.h"
#include "editing/object_transforms.h"
#include "editing_fixture.h"
#include "model/messages.h"

namespace selkirn::testediting {
namespace {

// Drives TransformObject one edit at a time on small models built row by row, and reads the
// results straight from the shared tables. Run puts the target row in CurrentNode and the edit
// kind in EditMode, so the call carries only the operation, factors, offset and angles. The pivot
// and the copy mode are globals too, which a test sets before Run. Tests that loop over cases call
// SetUp again for each case, because an edit changes global state that the next case would
// otherwise start from.
class TransformTest : public EditingTest {
 protected:
  // One object edit as the views' executing click makes it (EditMode below 41).
  static void Run(int16_t op, Point3 f, Point3 d, Point3 a, int32_t target) {
    // The call's last argument stays 0 here because the row comes from CurrentNode; an edit in a
    // node mode names its row in that argument, as the last test does.
    CurrentNode = float(target);
    EditMode = ModeMoveObject;
    TransformObject(op, f.X, f.Y, f.Z, d.X, d.Y, d.Z, a.X, a.Y, a.Z, 0);
  }
};

TEST_F(TransformTest, TheRootIsRefusedAndNothingChangesOrIsRedrawn) {
  AddLine({{1, 0, 0}});
  // The red dot is a probe: a repaint would wipe it, so equal pixels afterwards show that the
  // refusal comes before any drawing.
  Form1.Picture1.PSet(3, 3, platform::RGB(255, 0, 0));
  const auto before = Form1.Picture1.Pixels();
  Run(OpPlace, {}, {5, 0, 0}, {}, 1);
  EXPECT_EQ(Messages(), std::vector<std::string>{"指定位置不適切(選定ノードの変更必要)"});
  EXPECT_EQ(ElementTable(1).Position.X, 0);
  EXPECT_EQ(Form1.Picture1.Pixels(), before);
}

TEST_F(TransformTest, ScaleAndRotateAboutThePivot) {
  // A factor of 0 leaves its axis alone instead of flattening it: factors {2, 0, 0} about (1, 1,
  // 1) take X from 3 to 1 + (3 - 1) * 2 = 5 and keep Y and Z. For the last rotation, the offset
  // (1, 0, 0) from the pivot turns into (0, 1, 0), and adding the pivot back gives (1, 1, 0).
  const struct {
    const char* what;
    int16_t op;
    Point3 factors, angles, pivot, point, expected;
  } cases[] = {
      {"factor 2 on X only", OpScale, {2, 0, 0}, {}, {1, 1, 1}, {3, 5, 7}, {5, 5, 7}},
      {"factors 0 change nothing", OpScale, {0, 0, 0}, {}, {1, 1, 1}, {3, 5, 7}, {3, 5, 7}},
      {"about X by 90", OpRotate, {}, {90, 0, 0}, {}, {0, 1, 0}, {0, 0, 1}},
      {"about Y by 90", OpRotate, {}, {0, 90, 0}, {}, {1, 0, 0}, {0, 0, -1}},
      {"about Z by 90", OpRotate, {}, {0, 0, 90}, {}, {1, 0, 0}, {0, 1, 0}},
      {"about Z by 90 through (1, 0, 0)", OpRotate, {}, {0, 0, 90}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const int32_t line = AddLine({c.point});
    // The pivot reaches the transform through these globals, so they must be set before Run.
    NodeCentreX = c.pivot.X, NodeCentreY = c.pivot.Y, NodeCentreZ = c.pivot.Z;
    Run(c.op, c.factors, {}, c.angles, line);
    Expect(PointTable(line, 1), c.expected.X, c.expected.Y, c.expected.Z);
  }
}

// ObjectCopyMode 0 changes data; any other value the placement, and leaves
// an element's points alone.
TEST_F(TransformTest, TheCopyModeDecidesBetweenPointsAndPlacement) {
  const struct {
    int16_t op;
    float mode;
    Point3 linePoint, headPosition, memberPoint;
  } cases[] = {
      {OpMove, 0, {11, 0, 0}, {0, 0, 0}, {11, 0, 0}},
      {OpMove, 1, {1, 0, 0}, {10, 0, 0}, {1, 0, 0}},
      {OpMove, 2, {1, 0, 0}, {10, 0, 0}, {1, 0, 0}},  // acts as 1
      {OpScale, 1, {1, 0, 0}, {0, 0, 0}, {3, 0, 0}},  // a solid scales whatever the mode
      {OpPlace, 0, {1, 0, 0}, {10, 0, 0}, {1, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "op " << c.op << " mode " << c.mode);
    SetUp();
    const int32_t line = AddLine({{1, 0, 0}});
    const int32_t head = AddGridSolid(1);
    ObjectCopyMode = int16_t(c.mode);
    // Factors and offset are both passed to every operation, so each case also shows that the
    // unused one is ignored: a move gives 1 + 10 = 11, not 33, and a scale gives 1 * 3 = 3 with
    // the head still at 0.
    Run(c.op, {3, 3, 3}, {10, 0, 0}, {}, line);
    Run(c.op, {3, 3, 3}, {10, 0, 0}, {}, head);
    Expect(PointTable(line, 1), c.linePoint.X, c.linePoint.Y, c.linePoint.Z);
    Expect(ElementTable(head).Position, c.headPosition.X, c.headPosition.Y, c.headPosition.Z);
    Expect(PointTable(head + 1, 1), c.memberPoint.X, c.memberPoint.Y, c.memberPoint.Z);
    EXPECT_EQ(ElementTable(head + 1).Position.X, 0);  // members are placed through their head
  }
}

TEST_F(TransformTest, PlaceMovesAnyRowAndTheOtherOperationsPassMembersAndGroups) {
  const int32_t group = AddRow(TypeGroup, KindPointSet, {});
  const int32_t head = AddGridSolid(1);
  Run(OpPlace, {}, {0, 0, 4}, {}, group);
  Run(OpPlace, {}, {0, 0, 4}, {}, head + 1);
  EXPECT_EQ(ElementTable(group).Position.Z, 4);
  EXPECT_EQ(ElementTable(head + 1).Position.Z, 4);
  // Unlike OpPlace, a move aimed at a member alone does nothing to its points: X stays 1 and does
  // not become 6.
  Run(OpMove, {}, {5, 0, 0}, {}, head + 1);
  Expect(PointTable(head + 1, 1), 1, 0, 0);
}

TEST_F(TransformTest, ABezierSolidTurnsWithItsNetAndBecomesTheCurrentSolid) {
  const int32_t head = AddBezierSolid(10);
  // A reference, so the checks after Run read the record as the edit left it. The knot below is a
  // copy, because Run overwrites that grid cell and the old value is needed for comparison.
  const SolidRecord& net = SolidOf(head);
  const int32_t g = ToIndex(net.FirstGridRow);
  const Point3 knot = ControlGrid(g, 1);
  // Cleared first, so that matching values afterwards can only have been set by the edit.
  CurrentSolidColumns = CurrentSolidRows = 0;
  Run(OpRotate, {}, {}, {0, 0, 90}, head);
  Expect(PointTable(head + 1, 1), 0, 10, 0);
  // A quarter turn about Z takes (x, y) to (-y, x); the net must turn with the rings or the
  // surface would no longer follow them.
  Expect(ControlGrid(g, 1), -knot.Y, knot.X, knot.Z);
  EXPECT_EQ(SolidCounter, SolidNumberOf(head));
  EXPECT_EQ(CurrentSolidColumns, net.Columns);
  EXPECT_EQ(CurrentSolidRows, net.Rows);
  EXPECT_EQ(CurrentPointCount, PointCountOf(head + 3));
}

// Members of different point counts each move over their own points.
TEST_F(TransformTest, EveryMemberMovesOverItsOwnPointCount) {
  const int32_t head = AddBezierSolid();
  // Only the first member is shortened. If its count served for the whole solid, point 4 of the
  // second member would stay behind; if counts were ignored, point 3 of the first would move from
  // 10 to 11.
  PointCountOf(head + 1) = 2;
  const Point3 beyond = PointTable(head + 2, 4);
  Run(OpMove, {}, {1, 0, 0}, {}, head);
  EXPECT_FLOAT_EQ(PointTable(head + 2, 4).X, beyond.X + 1);
  EXPECT_FLOAT_EQ(PointTable(head + 1, 3).X, 10);  // past its count of 2
}

TEST_F(TransformTest, TheObjectCopyAppendsTheSolidAtLevelsTwoAndThree) {
  for (const float mode : {0.0f, 1.0f}) {
    SCOPED_TRACE(mode);
    SetUp();
    AddRow(TypeGroup, KindPointSet, {});
    const int32_t head = AddGridSolid(3, 3);  // inside a group
    const int32_t rows = ToIndex(RowCount);
    // Read before Run, which advances the counter; the head and its members must all carry this
    // one new number.
    const float next = SolidCounterCopy + 1;
    ObjectCopyMode = int16_t(mode);
    Run(OpCopy, {}, {10, 0, 0}, {}, head);
    ASSERT_EQ(RowCount, rows + 4);
    const int32_t copy = rows + 1;
    // The source stands at level 3 inside the group, yet its copy starts at level 2 with members
    // at 3, so the copy does not inherit the source's depth.
    EXPECT_EQ(ElementTable(copy).TreeLevel, 2);
    EXPECT_EQ(ElementTable(copy + 3).TreeLevel, 3);
    EXPECT_EQ(SolidNumberOf(copy), next);
    EXPECT_EQ(SolidNumberOf(copy + 3), next);
    EXPECT_FLOAT_EQ(ElementTable(copy).Position.X, mode == 0 ? 0 : 10);
    EXPECT_FLOAT_EQ(PointTable(copy + 1, 1).X, mode == 0 ? 11 : 1);
    EXPECT_FLOAT_EQ(PointTable(head + 1, 1).X, 1);  // the source stays
    EXPECT_TRUE(Messages().empty());  // the tree places every copied row
  }
}

TEST_F(TransformTest, TheObjectCopyOfABezierSolidGetsANetOfItsOwn) {
  const int32_t head = AddBezierSolid();
  // Held by value, along with the last used grid row, so that the copy's net can be compared with
  // the state before the edit.
  const SolidRecord source = SolidOf(head);
  const float grid = LastUsedGridRow;
  Run(OpCopy, {}, {0, 0, 5}, {}, head);
  const int32_t copy = ToIndex(RowCount) - 3;
  const SolidRecord& net = SolidOf(copy);
  EXPECT_NE(SolidNumberOf(copy), SolidNumberOf(head));
  EXPECT_EQ(net.FirstGridRow, grid + 1);
  // Three rings need 3 * 3 - 2 = 7 control rows, so the new net takes grid + 1 to grid + 7,
  // directly after the rows in use.
  EXPECT_EQ(net.LastGridRow, grid + 7);
  EXPECT_EQ(LastUsedGridRow, grid + 7);
  EXPECT_EQ(net.Columns, source.Columns);
  // The object copy sets 4 divisions each way, while CopyRowTranslated gives its copies 5.
  EXPECT_EQ(net.DivisionsU, 4);
  EXPECT_EQ(net.DivisionsV, 4);
  EXPECT_EQ(net.ShadeFactor, 1);
  const Point3 first = ControlGrid(ToIndex(source.FirstGridRow), 1);
  Expect(ControlGrid(ToIndex(net.FirstGridRow), 1), first.X, first.Y, first.Z + 5);
}

TEST_F(TransformTest, TheObjectCopyOfAnElementOrGroupAppendsNothing) {
  const int32_t line = AddLine({{1, 0, 0}});
  const int32_t group = AddRow(TypeGroup, KindPointSet, {});
  const float rows = RowCount;
  Run(OpCopy, {}, {1, 0, 0}, {}, line);
  Run(OpCopy, {}, {1, 0, 0}, {}, group);
  EXPECT_EQ(RowCount, rows);
}

// A copy that does not fit is refused whole, with one message.
TEST_F(TransformTest, ACopyWithoutRoomIsRefusedBeforeItsFirstRow) {
  const int32_t head = AddGridSolid(3);
  // Two rows are left, but the copy needs four: the head and three members. Both row counters are
  // set so that they agree.
  RowCount = float(kLastRow - 2);
  RowCountVar = kLastRow - 2;
  const float solids = SolidCounterCopy;
  Run(OpCopy, {}, {1, 0, 0}, {}, head);
  EXPECT_EQ(RowCount, kLastRow - 2);
  EXPECT_EQ(SolidCounterCopy, solids);
  EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(TransformTest, AnObjectEditHidesTheObjectDialogAndRepaints) {
  const int32_t line = AddLine({{1, 0, 0}});
  Form13.Show();
  Form1.Picture1.PSet(3, 3, platform::RGB(255, 0, 0));
  Run(99, {}, {}, {}, line);  // no such operation: nothing changes, the repaint still runs
  EXPECT_FALSE(Form13.Visible());
  EXPECT_NE(Form1.Picture1.Point(3, 3), platform::RGB(255, 0, 0));
  // In a node mode the caller repaints once after its walk.
  Form1.Picture1.DrawMode = platform::DrawCopyPen;
  // The dot is drawn again because the first edit's repaint erased it; this time it must survive
  // although the point moves from 1 to 2.
  Form1.Picture1.PSet(3, 3, platform::RGB(255, 0, 0));
  EditMode = ModeMoveNode;
  TransformObject(OpMove, 0, 0, 0, 1, 0, 0, 0, 0, 0, line);
  EXPECT_EQ(Form1.Picture1.Point(3, 3), platform::RGB(255, 0, 0));
  EXPECT_FLOAT_EQ(PointTable(line, 1).X, 2);
}

}  // namespace
}  // namespace selkirn::testediting
