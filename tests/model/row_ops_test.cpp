// Inserting and deleting rows through the tree window, and the shift that
// opens a gap: rows move with their whole record, the tree mirrors them.
#include "model/messages.h"
#include "model/row_ops.h"
#include "model_fixture.h"

namespace selkirn::testmodel {
namespace {

using RowOps = ModelTest;

TEST_F(RowOps, AddingToARootOnlyModelGivesRowTwo) {
  Click(TreeViewForm.Command7);  // 次に追加
  EXPECT_EQ(RowCount, 2);
  EXPECT_EQ(TreeRowCount, 2);
  const ElementRecord& e = ElementTable(2);
  EXPECT_EQ(e.Name.str(), Padded("Node"));
  EXPECT_EQ(e.ElementType, TypeGroup);
  EXPECT_EQ(e.TreeLevel, 2);
  EXPECT_EQ(PointCountOf(2), 13);
  EXPECT_EQ(MemberKindOf(2), 0);
  EXPECT_EQ(ChildCountOf(2), 0);
  ExpectTreeMirrorsRows();
  // The root of a model that has rows takes no node.
  ClickNode(2);
  pt::ClearBoxes();
  CurrentNode = 1;
  Click(TreeViewForm.Command7);
  EXPECT_EQ(Messages(), std::vector<std::string>{msg::kCannotInsertHere});
  EXPECT_EQ(RowCount, 2);
}

// A new node goes after the current node's subtree, as its last child or
// as its next sibling; the rows after it move down with all their fields.
TEST_F(RowOps, AddingAfterASubtreeMovesTheRowsBehindIt) {
  AddGroup(2, 2);                                   // 2
  AddElement("a", 3, {{1, 1, 1}});                  // 3
  AddElement("b", 3, {{2, 2, 2}});                  // 4
  const int32_t c = AddElement("c", 2, {{3, 3, 3}});  // 5
  ElementTable(c).Rotation = {10, 20, 30};
  ElementTable(c).AnimationFlag = 1;
  RebuildNodeTree();

  ClickNode(2);
  PlaceAsChild();
  Click(TreeViewForm.Command7);
  EXPECT_EQ(ElementTable(5).TreeLevel, 3);  // after rows 3 and 4, one level down
  EXPECT_EQ(ElementTable(5).Name.str(), Padded("Node"));
  EXPECT_EQ(ElementTable(6).Name.str(), Padded("c"));
  EXPECT_EQ(ElementTable(6).Rotation.Y, 20);  // the animation moved with its row
  EXPECT_EQ(ElementTable(6).AnimationFlag, 1);
  EXPECT_EQ(ElementTable(5).AnimationFlag, 0);  // the new node keeps nothing of the displaced row
  EXPECT_EQ(TreeList(6).Type, TypeElement);     // the moved tree records keep their type
  ExpectTreeMirrorsRows();

  ClickNode(6);
  PlaceAfter();
  Click(TreeViewForm.Command7);  // the last row: appended, nothing moves
  EXPECT_EQ(RowCount, 7);
  EXPECT_EQ(ElementTable(7).TreeLevel, 2);
  ExpectTreeMirrorsRows();
}

TEST_F(RowOps, AShiftMovesSlotsUpToThePointCountOnly) {
  const int32_t r = AddElement("tri", 2, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  const int32_t s = AddElement("long", 2, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 9}});
  ASSERT_TRUE(ShiftElementRows(r, 1));
  EXPECT_EQ(RowCount, 4);
  EXPECT_EQ(RowCountVar, 4);
  EXPECT_EQ(ElementTable(s).Name.str(), Padded("tri"));
  EXPECT_EQ(PointTable(s, 3).X, 3);
  EXPECT_EQ(PointTable(s, 5).Z, 9);                       // above the moved point count: kept
  EXPECT_EQ(ElementTable(r).Name.str(), Padded("tri"));  // the gap keeps a copy
}

TEST_F(RowOps, DeleteClosesTheGapAndKeepsTheRowsBehindTheNewEnd) {
  // Ten rows; row 5 has a subtree of 3 rows.
  for (int16_t level : {2, 2, 2, 2, 3, 3, 2, 2, 2}) AddElement("e", level, {{0, 0, 0}});
  for (int32_t r = 2; r <= 10; ++r) ElementTable(r).Name = std::string("r").append(std::to_string(r));
  RebuildNodeTree();
  ClickNode(5);
  Click(TreeViewForm.Command6);  // 削除
  EXPECT_EQ(RowCount, 7);
  EXPECT_EQ(TreeRowCount, 7);
  EXPECT_EQ(ElementTable(5).Name.str(), Padded("r8"));
  EXPECT_EQ(ElementTable(7).Name.str(), Padded("r10"));
  EXPECT_EQ(ElementTable(8).Name.str(), Padded("r8"));  // left behind
  EXPECT_EQ(TreeCommandFlag, 1);
  ExpectTreeMirrorsRows();  // the removed nodes leave the control in step
  // The rows are in the clipboard.
  EXPECT_EQ(ClipHeldCount, 3);
  EXPECT_EQ(ClipElementTable(1).Name.str(), Padded("r5"));
}

TEST_F(RowOps, DeletingTheRootIsRefused) {
  AddElement("e", 2, {{0, 0, 0}});
  RebuildNodeTree();
  const auto before = Rows();
  CurrentNode = 1;
  Click(TreeViewForm.Command6);
  EXPECT_EQ(Messages(), std::vector<std::string>{msg::kBadSelection});
  EXPECT_EQ(Rows(), before);
  ClipRowCount = 0;
  EXPECT_FALSE(DeleteSelectedRows());
  EXPECT_EQ(Rows(), before);
}

TEST_F(RowOps, AFullRowTableRefusesBeforeAnyChange) {
  AddElement("e", 2, {{0, 0, 0}});
  RebuildNodeTree();
  RowCount = float(kLastRow);
  RowCountVar = kLastRow;
  ClickNode(2);
  Click(TreeViewForm.Command7);
  EXPECT_EQ(Messages(), std::vector<std::string>{msg::kRowsFull});
  EXPECT_EQ(RowCount, kLastRow);
  EXPECT_EQ(TreeRowCount, 2);
  EXPECT_FALSE(ShiftElementRows(2, 1));
}

}  // namespace
}  // namespace selkirn::testmodel
