// Copying rows to the clipboard: what a copy holds, whose child count it
// lowers (only before a removal, only the real parent), the clone buffer of
// the copy/paste mode, and the refusals at the table limits.
#include "editing/node_bounds.h"
#include "model/bounds.h"
#include "model/clipboard.h"
#include "model/messages.h"
#include "model_fixture.h"

namespace selkirn::testmodel {
namespace {

using Clipboard = ModelTest;

TEST_F(Clipboard, ACopiedMemberBecomesAPlainElementInTheClipboardOnly) {
  const int32_t solid = AddBezierSolid(2);  // members 3, 4, 5; 5 ends the net
  for (int32_t member : {3, 5}) {
    ClickNode(member);
    Click(TreeViewForm.Command4);  // 子含複写
    const ElementRecord& clip = ClipElementTable(1);
    EXPECT_EQ(clip.Name.str(), Padded(member == 3 ? "ring1" : "ring3"));
    EXPECT_EQ(clip.ElementType, TypeElement);
    EXPECT_EQ(clip.BezierFlag, 0);  // no longer the end of a net
    EXPECT_EQ(ClipHeldTree(1).Type, TypeElement);
    EXPECT_EQ(ClipHeldTree(1).Text, Padded(member == 3 ? "ring1" : "ring3"));
    EXPECT_EQ(ElementTable(member).ElementType, TypeMember);
    EXPECT_EQ(ElementTable(member).Name.str(), Padded(member == 3 ? "*ring1" : "*ring3"));
  }
  EXPECT_EQ(ElementTable(5).BezierFlag, kBezierNetMark);
  EXPECT_EQ(ChildCountOf(solid), 3);
  // A delete elsewhere does not turn later plain copies into removals.
  AddElement("spare", 2, {{0, 0, 0}});
  RebuildNodeTree();
  ClickNode(6);
  Click(TreeViewForm.Command6);  // 削除
  ClickNode(3);
  Click(TreeViewForm.Command4);
  EXPECT_EQ(ChildCountOf(solid), 3);
}

TEST_F(Clipboard, ACutLowersTheCountOfTheRealParentOnly) {
  const int32_t a = AddGroup(2, 2);  // 2: A with children B and E
  const int32_t b = AddGroup(3, 1);  // 3: B with one child
  AddElement("inner", 4, {{0, 0, 0}});
  AddElement("E", 3, {{0, 0, 0}});  // 5: the nearest group above is B, its parent A
  const int32_t solid = AddBezierSolid(2, 4);  // 6 with members 7..10
  RebuildNodeTree();
  Click(TreeViewForm.Command2);  // 連続移動
  ClickNode(5);
  EXPECT_EQ(ChildCountOf(a), 1);
  EXPECT_EQ(ChildCountOf(b), 1);
  EXPECT_EQ(ClipHeldKind, ClipboardKind::PendingCut);
  // A member cut out of a solid lowers the solid's count.
  Click(TreeViewForm.Command3);  // 中止: the cut row goes back, and A's count with it
  EXPECT_EQ(ChildCountOf(a), 2);
  Click(TreeViewForm.Command2);
  ClickNode(solid + 2);  // the second member
  EXPECT_EQ(ChildCountOf(solid), 3);
  // An element directly under the root has no container.
  AddElement("top", 2, {{0, 0, 0}});
  RebuildNodeTree();
  const auto before = Rows();
  ASSERT_TRUE(CopyRowsToClipboard(ToIndex(RowCount), 1, ClipboardUse::Cut));
  EXPECT_EQ(Rows(), before);
}

TEST_F(Clipboard, TheCopyPasteModeSavesEachBezierSolidUnderAFreshSlot) {
  const int32_t node = AddGroup(2, 2);
  const int32_t first = AddBezierSolid(3);
  const int32_t second = AddBezierSolid(3);
  ChildCountOf(node) = 2;
  RebuildNodeTree();
  CloneSlotCounter = 4;  // slots of an earlier copy are not kept
  Click(TreeViewForm.Command1);  // 複写/貼付
  ClickNode(node);
  EXPECT_EQ(TreeClickPending, 1);
  EXPECT_EQ(ClipHeldKind, ClipboardKind::ForPaste);
  EXPECT_EQ(CloneSlotCounter, 2);
  EXPECT_EQ(ClipPointTable(first - node + 1, 0).Y, 1);
  EXPECT_EQ(ClipPointTable(second - node + 1, 0).Y, 2);
  const SolidRecord& a = SolidCloneBuffer(1);
  const SolidRecord& b = SolidCloneBuffer(2);
  EXPECT_EQ(a.Rows, 7);
  EXPECT_EQ(a.FirstGridRow, 1);
  EXPECT_EQ(b.FirstGridRow, 8);
  EXPECT_EQ(b.LastGridRow, 14);
  EXPECT_EQ(CloneGridLastRow, 14);
  const SolidRecord& source = SolidTable(ToIndex(SolidNumberOf(second)));
  EXPECT_EQ(ControlGridCloneBuffer(8, 13).Y, ControlGrid(ToIndex(source.FirstGridRow), 13).Y);
  // The same subtree copied with 子含複写 saves nothing and keeps the numbers.
  Click(TreeViewForm.Command3);
  Click(TreeViewForm.Command4);
  EXPECT_EQ(ClipHeldKind, ClipboardKind::Rows);
  EXPECT_EQ(ClipPointTable(first - node + 1, 0).Y, SolidNumberOf(first));
  EXPECT_EQ(CloneSlotCounter, 2);
}

TEST_F(Clipboard, RestoringKeepsTheTargetsColourAndAppendsANewNet) {
  const int32_t node = AddBezierSolid(2);
  const int32_t s = ToIndex(SolidNumberOf(node));
  ASSERT_TRUE(SaveSolidToCloneBuffer(s, 1));
  SolidTable(9).SurfaceColour = {1, 2, 3};
  const float lastUsed = LastUsedGridRow;
  ASSERT_TRUE(RestoreSolidFromCloneBuffer(9, 1));
  const SolidRecord& r = SolidTable(9);
  EXPECT_EQ(r.SurfaceColour.G, 2);
  EXPECT_EQ(r.Columns, 13);
  EXPECT_EQ(r.FirstGridRow, lastUsed + 1);
  EXPECT_EQ(r.DivisionsU, 4);
  EXPECT_EQ(r.ShadeFactor, 1);
  EXPECT_EQ(LastUsedGridRow, lastUsed + 7);
  EXPECT_EQ(ControlGrid(ToIndex(r.FirstGridRow) + 3, 7).X, ControlGrid(ToIndex(SolidTable(s).FirstGridRow) + 3, 7).X);
}

// A node edit measures its subtree without touching the clipboard.
TEST_F(Clipboard, MarkingANodesBoundsLeavesTheClipboardAlone) {
  AddGroup(2, 2);
  AddElement("a", 3, {{1, 1, 1}});
  AddElement("b", 3, {{2, 2, 2}});
  AddElement("c", 2, {{3, 3, 3}});
  RebuildNodeTree();
  ClickNode(2);
  Click(TreeViewForm.Command4);
  ClipSourceRow = 42;
  ClickNode(5);
  MarkNodeBounds(CurrentNode);
  EXPECT_EQ(ClipRowCount, 3);
  EXPECT_EQ(ClipTreeList(1).TreeIndex, 2);
  EXPECT_EQ(ClipSourceRow, 42);
  EXPECT_EQ(ClipHeldCount, 3);
}

TEST_F(Clipboard, CopiesBeyondTheTablesAreRefusedAndRemoveNothing) {
  const int32_t node = AddGroup(2, 1400);
  for (int i = 0; i < 1400; ++i) AddElement("e", 3, {{0, 0, 0}});
  RebuildNodeTree();
  const auto before = Rows();
  ClickNode(node);
  Click(TreeViewForm.Command6);  // 削除 of 1401 rows: the clipboard holds 1300
  EXPECT_EQ(Messages(), std::vector<std::string>{msg::kClipboardFull});
  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(TreeViewForm.TreeView1.Count(), ToIndex(RowCount));
  EXPECT_EQ(ClipHeldKind, ClipboardKind::Empty);
}

TEST_F(Clipboard, ABezierSolidTooWideForTheCloneBufferIsRefused) {
  const int32_t node = AddBezierSolid(2);
  SolidTable(ToIndex(SolidNumberOf(node))).Columns = 250;
  Click(TreeViewForm.Command1);
  ClickNode(node);
  EXPECT_EQ(Messages(), std::vector<std::string>{msg::kCloneBufferFull});
  EXPECT_EQ(TreeClickPending, 0);
  EXPECT_EQ(ClipHeldKind, ClipboardKind::Empty);
  EXPECT_EQ(CloneSlotCounter, 0);
}

}  // namespace
}  // namespace selkirn::testmodel
