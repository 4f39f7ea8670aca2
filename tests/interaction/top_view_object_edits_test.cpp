// Object and node edits by clicks in the top view: the offset between the
// two right presses, the scale about a pivot, the subtree walk.
#include "editing/node_bounds.h"
#include "interaction/palette_commands.h"
#include "interaction/top_view_blocks.h"
#include "interaction/top_view_state.h"
#include "model/bounds.h"
#include "model/messages.h"
#include "model/solids.h"
#include "model/state.h"
#include "top_view_fixture.h"

namespace selkirn::testtopview {
namespace {

class NodeEditTest : public TopViewTest {
 protected:
  void SetUp() override {
    TopViewTest::SetUp();
    node = AddRow(TypeGroup, KindPointSet, {}, {}, 2);
    ChildCountOf(node) = 1;
    child = AddRow(TypeElement, KindOpenLine, {{10, 2, 0}, {20, 2, 5}}, {}, 3);
    after = AddRow(TypeElement, KindOpenLine, {{1, 1, 1}}, {}, 2);
    RebuildNodeTree();
    CurrentNode = float(node);
    LineLastPointY = 0;
  }
  void Enter(int16_t mode) {
    EditMode = mode;
    SelectedRow = CurrentNode;
    MarkNodeBounds();  // the entering command's box; step 1
  }
  int32_t node = 0, child = 0, after = 0;
};

TEST_F(NodeEditTest, AMoveTakesTheOffsetBetweenTheTwoRightPresses) {
  Enter(ModeMoveNode);
  ObjectCopyMode = 1;
  Click(2, Cx + 4, Cy + 4);
  Click(1, Cx + 90, Cy + 90);  // previews do not enter the offset
  Click(2, Cx + 11, Cy + 1);
  EXPECT_FLOAT_EQ(PointTable(child, 1).X, 17);
  EXPECT_FLOAT_EQ(PointTable(child, 2).Z, 2);
  EXPECT_FLOAT_EQ(PointTable(child, 1).Y, 2);
  EXPECT_FLOAT_EQ(PointTable(after, 1).X, 1);  // the row after the subtree stays
  EXPECT_EQ(ObjectCopyMode, 0);
  EXPECT_EQ(EditMode, 0);
}

// The front view runs the same blocks on the axes it shows: its prologue
// gives the pressed point's X and Y.
TEST_F(NodeEditTest, TheFrontViewMovesOnXAndY) {
  Enter(ModeMoveNode);
  ViewEditState& front = FrontEdit();
  auto rightPress = [&front](float x, float y) {
    LineLastPointX = CursorModelX = x;
    LineLastPointY = CursorModelY = y;
    NodeEditRightPress(front, ViewCentreXFront + x, ViewCentreYFront - y);
  };
  LineLastPointZ = CursorModelZ = 40;  // the depth of another view's click enters nothing
  rightPress(4, 1);
  rightPress(11, -2);
  EXPECT_FLOAT_EQ(PointTable(child, 1).X, 17);
  EXPECT_FLOAT_EQ(PointTable(child, 1).Y, -1);
  EXPECT_FLOAT_EQ(PointTable(child, 2).Z, 5);
  EXPECT_EQ(NodeCentreZ, 0);
  EXPECT_EQ(EditMode, 0);
}

TEST_F(NodeEditTest, ACopyAppendsTheSubtreeAfterEveryRow) {
  const int32_t rows = ToIndex(RowCount);
  Enter(ModeCopyNode);
  Click(2, Cx, Cy);
  Click(2, Cx + 5, Cy - 5);
  ASSERT_EQ(RowCount, rows + 2);
  EXPECT_EQ(ElementTable(rows + 1).ElementType, TypeGroup);
  EXPECT_FLOAT_EQ(PointTable(rows + 2, 1).X, 15);
  EXPECT_FLOAT_EQ(PointTable(rows + 2, 1).Z, -5);
  EXPECT_EQ(ElementTable(rows + 2).TreeLevel, 3);
  EXPECT_FLOAT_EQ(PointTable(child, 1).X, 10);
  EXPECT_EQ(TreeRowCount, rows + 2);  // the tree is rebuilt
}

TEST_F(NodeEditTest, AScaleUsesTheRatioOfTheTwoPreviewDistances) {
  Enter(ModeScaleNode);
  Click(2, Cx, Cy);  // pivot at the model origin
  Click(1, Cx + 10, Cy);
  Click(2, Cx + 50, Cy + 50);
  Click(1, Cx, Cy + 30);  // three times as far, in any direction
  Click(2, Cx - 50, Cy);
  EXPECT_FLOAT_EQ(PointTable(child, 1).X, 30);
  EXPECT_FLOAT_EQ(PointTable(child, 2).Z, 15);
  EXPECT_FLOAT_EQ(PointTable(child, 1).Y, 6);  // about Y = 0 as well
  EXPECT_EQ(EditMode, 0);
}

TEST_F(NodeEditTest, TheRootIsRefusedOnceAndTheRestIsMoved) {
  CurrentNode = 1;
  Enter(ModeMoveNode);
  Click(2, Cx, Cy);
  Click(2, Cx + 3, Cy);
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{"指定位置不適切(選定ノードの変更必要)"});
  EXPECT_FLOAT_EQ(PointTable(child, 1).X, 13);
  EXPECT_FLOAT_EQ(PointTable(after, 1).X, 4);
}

TEST_F(TopViewTest, AnObjectMoveMovesTheMembersAndRecomputesTheBounds) {
  const int32_t solid = AddRow(TypeSolid, KindSolidNode, {});
  ChildCountOf(solid) = 2;
  const int32_t m1 = AddRow(TypeMember, KindOpenLine, {{0, 0, 0}, {10, 0, 0}});
  AddRow(TypeMember, KindOpenLine, {{0, 5, 0}, {10, 5, 0}});
  RebuildNodeTree();
  CurrentNode = float(solid);
  SelectedRow = solid;
  ObjectCopyMode = 0;
  EditMode = ModeMoveObject;
  EditModeStep = 1;
  Click(2, Cx, Cy);
  Click(2, Cx + 6, Cy + 8);
  EXPECT_FLOAT_EQ(PointTable(m1, 2).X, 16);
  EXPECT_FLOAT_EQ(ElementTable(solid).BoundsMax.X, 16);
  EXPECT_FLOAT_EQ(ElementTable(solid).BoundsMin.Z, 8);
  EXPECT_EQ(EditMode, 0);
}

// A Bezier solid in the subtree needs control rows of its own: without
// them the copy is refused before its first row.
TEST_F(TopViewTest, ANodeCopyWithoutRoomForItsBezierSolidsNetCopiesNothing) {
  const int32_t group = AddRow(TypeGroup, KindPointSet, {}, {}, 2);
  ChildCountOf(group) = 1;
  AddBezierSolid(0, 3);
  LastUsedGridRow = float(kLastGridRow - 2);
  const float rows = RowCount;
  CurrentNode = float(group);
  EditMode = ModeCopyNode;
  SelectedRow = CurrentNode;
  MarkNodeBounds();
  drv::ClearBoxes();
  Click(2, Cx, Cy);
  Click(2, Cx + 5, Cy);
  EXPECT_EQ(drv::Messages(), std::vector<std::string>{msg::kGridFull});
  EXPECT_EQ(RowCount, rows);
}

// The root is no object: the refused edit leaves no preview on the views.
TEST_F(TopViewTest, ARefusedObjectEditOfTheRootLeavesThePictureAsItWas) {
  AddLine({{0, 0, 0}, {30, 0, 20}});
  RebuildNodeTree();
  RedrawOrthoViews();
  const auto before = PixelsOf(Top());
  CurrentNode = 1;
  StartObjectEdit(ModeMoveObject);
  Click(2, Cx + 2, Cy + 2);
  Click(1, Cx + 40, Cy + 30);  // a preview of the move
  Click(2, Cx + 12, Cy + 9);
  EXPECT_EQ(PixelsOf(Top()), before);
}

}  // namespace
}  // namespace selkirn::testtopview
