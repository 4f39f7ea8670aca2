// The tree mirror: index = row after every fill, the attachment by levels,
// the subtree walks, and the repair of levels that cannot be placed.
#include "model/messages.h"
#include "model_fixture.h"

namespace selkirn::testmodel {
namespace {

using TreeMirror = ModelTest;

// The index of the parent node of row r in the tree control (0 for none).
int ParentIndex(int32_t r) {
  const platform::TreeNode* p = TreeViewForm.TreeView1.Item(int16_t(r)).Parent();
  return p ? p->Index() : 0;
}

TEST_F(TreeMirror, RebuildPutsRowIAtNodeIByLevels) {
  // Levels 2, 3, 3, 2, 3, then 2 after 3 and 4, and a level-3 row after it.
  for (int16_t level : {2, 3, 3, 2, 3, 4, 2, 3}) AddElement("e", level, {{0, 0, 0}});
  ElementTable(3).Name = "short";
  RebuildNodeTree();
  ExpectTreeMirrorsRows();
  EXPECT_EQ(TreeList(3).Text, Padded("short"));  // the name keeps the blanks of its field
  for (int32_t r = 2; r <= 9; ++r) EXPECT_EQ(TreeList(r).TreeIndex, r);
  const int expectedParent[] = {0, 0, 1, 2, 2, 1, 5, 6, 1, 8};
  for (int32_t r = 2; r <= 9; ++r) EXPECT_EQ(ParentIndex(r), expectedParent[r]) << "row " << r;
  EXPECT_EQ(PastePlacement, 2);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(TreeMirror, RefreshFillsFromTheTreeListAlone) {
  AddElement("a", 2, {{0, 0, 0}});
  AddElement("b", 2, {{0, 0, 0}});
  RebuildNodeTree();
  TreeList(3).Text = "renamed";
  TreeList(3).Level = 3;
  RefreshTreeView();
  const platform::TreeView& tree = TreeViewForm.TreeView1;
  EXPECT_EQ(tree.Item(1).Text(), "Node");
  EXPECT_TRUE(tree.Item(1).Expanded());
  EXPECT_EQ(tree.Item(3).Text(), "renamed");
  EXPECT_EQ(ParentIndex(3), 2);
  EXPECT_EQ(ElementTable(3).TreeLevel, 2);  // the rows are not read
}

// A level that cannot be placed shows the message once; the node goes under
// its nearest ancestor on the way to the row before it and the program goes
// on. A level more than one deeper than the row before it never hangs in
// another branch (2, 3, 2, 4: not under row 3).
TEST_F(TreeMirror, UnplaceableLevelsAreReportedAndAttachedToTheNearestAncestor) {
  struct Case {
    const char* what;
    std::vector<int16_t> levels;
    int row, parent;
  };
  const Case cases[] = {
      {"level 0", {2, 3, 0}, 4, 1},
      {"second level 1", {2, 1}, 3, 1},
      {"level above 100", {2, 3, 150}, 4, 3},
      {"no node one level up yet", {2, 5}, 3, 2},
      {"a level skipped after another branch", {2, 3, 2, 4}, 5, 4},
      {"under the row before a skipped one", {2, 4, 5}, 4, 3},
      {"back to a level the skip passed over", {2, 3, 4, 2, 4, 4}, 7, 5},
  };
  for (const Case& c : cases) {
    pt::ClearBoxes();
    RowCount = 1;
    for (int16_t level : c.levels) AddElement("e", level, {{0, 0, 0}});
    RebuildNodeTree();
    EXPECT_EQ(Messages(), std::vector<std::string>{msg::kBadTreeLevel}) << c.what;
    EXPECT_EQ(ParentIndex(c.row), c.parent) << c.what;
    EXPECT_EQ(TreeViewForm.TreeView1.Count(), ToIndex(RowCount)) << c.what;
    EXPECT_FALSE(pt::ProgramEndRequested()) << c.what;
  }
  // A stale entry of the level map from the last fill is not used either.
  pt::ClearBoxes();
  RowCount = 1;
  AddElement("e", 2, {{0, 0, 0}});
  AddElement("e", 4, {{0, 0, 0}});
  RefreshTreeView();
  EXPECT_EQ(ParentIndex(3), 2);
  EXPECT_EQ(Messages(), std::vector<std::string>{msg::kBadTreeLevel});
}

TEST_F(TreeMirror, TheTreeWindowsLoadReportsALevelOfZeroAndGoesOn) {
  AddElement("a", 2, {{0, 0, 0}});
  AddElement("b", 0, {{0, 0, 0}});
  TreeViewForm.Unload();
  TreeViewForm.Text6.Text();  // the next use loads it again
  EXPECT_EQ(Messages(), std::vector<std::string>{msg::kBadTreeLevelAtLoad});
  EXPECT_FALSE(pt::ProgramEndRequested());
  EXPECT_EQ(TreeViewForm.TreeView1.Count(), 3);
  EXPECT_EQ(ParentIndex(3), 1);
}

TEST_F(TreeMirror, SubtreeWalksCountAndCollectInPreOrder) {
  // Row 2 with two children (rows 3 and 7), the first with three (4, 5, 6).
  for (int16_t level : {2, 3, 4, 4, 4, 3, 2}) AddElement("e", level, {{0, 0, 0}});
  RebuildNodeTree();
  SubtreeCount = 0;
  CountSubtreeNodes(TreeViewForm.TreeView1.Item(2));
  EXPECT_EQ(SubtreeCount, 6);
  SubtreeCount = 0;
  CountSubtreeNodes(TreeViewForm.TreeView1.Item(8));
  EXPECT_EQ(SubtreeCount, 1);
  ClipRowCount = 0;
  CollectSubtreeNodes(TreeViewForm.TreeView1.Item(3));
  ASSERT_EQ(ClipRowCount, 4);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(ClipTreeList(k).TreeIndex, 2 + k);
  EXPECT_EQ(ClipTreeList(2).Level, 4);
}

}  // namespace
}  // namespace selkirn::testmodel
