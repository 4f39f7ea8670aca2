/*
 * Copies the model's rows into TreeList, has the tree control filled through a hook, and reads
 * subtrees back from the control's nodes. Rows reach the control by way of TreeList, so the mirror
 * must be current before a fill. Subtree counts and the clip list follow the nodes the control
 * holds, not the rows' present levels.
 */
#include "model/tree_mirror.h"

#include <algorithm>

#include "model/messages.h"
#include "model/tables.h"
#include "model/window_hooks.h"

namespace selkirn {

namespace {

// The tree window fills its control; without one there is nothing to fill.
void FillNodeTree(const std::string& rootText) {
  if (FillNodeTreeHook) FillNodeTreeHook(rootText, msg::kBadTreeLevel);
}

platform::TreeNode* TreeNodeOf(int32_t row) { return TreeNodeOfRowHook ? TreeNodeOfRowHook(row) : nullptr; }

}  // namespace

void SetRootTreeRecord() {
  TreeRecord& root = TreeList(1);
  root.Text = "NodeB";
  root.Shown = 0;
  root.Level = 1;
  root.TreeIndex = 1;
}

void MirrorRowsIntoTreeList(bool withTypeAndKind) {
  TreeIndexCounter = 0;
  PastePlacement = 2;
  // A RowCount below 0 counts as 0 and one above kLastRow as kLastRow; at 0 or 1 only the root
  // record is written.
  TreeRowCount = static_cast<int16_t>(std::clamp(ToIndex(RowCount), 0, kLastRow));
  SetRootTreeRecord();
  for (int32_t i = 2; i <= TreeRowCount; ++i) {
    const ElementRecord& e = ElementTable(i);
    TreeRecord& t = TreeList(i);
    t.Text = e.Name.str();
    t.Shown = e.DisplayState;
    t.Level = e.TreeLevel;
    t.TreeIndex = e.RowPosition;
    // Type and KindCode then keep their earlier values.
    if (!withTypeAndKind) continue;
    t.Type = e.ElementType;
    t.KindCode = e.KindCode.str();
  }
}

void RebuildNodeTree() {
  RebuildCloneLinkIndex();  // rows may have moved under their clones
  MirrorRowsIntoTreeList(true);
  FillNodeTree(TreeList(1).Text);
}

void RefreshTreeView() { FillNodeTree("Node"); }

namespace {

// A node with two childless children gives 1 + 1 + 1 = 3.
int32_t CountNodes(const platform::TreeNode& node) {
  int32_t n = 1;
  for (const platform::TreeNode* child : node.ChildList()) n += CountNodes(*child);
  return n;
}

}  // namespace

void CountSubtreeNodes(platform::TreeNode& node) {
  SubtreeCount = static_cast<int16_t>(SubtreeCount + CountNodes(node));
}

void CollectSubtreeNodes(platform::TreeNode& node) {
  // Raised before use, so a count starting at 0 puts the first node in record 1.
  ++ClipRowCount;
  TreeRecord& clip = ClipTreeList(ClipRowCount);
  const TreeRecord& source = TreeList(node.Index());
  clip.TreeIndex = node.Index();
  clip.Level = source.Level;
  clip.Shown = source.Shown;
  clip.Text = source.Text;
  for (platform::TreeNode* child : node.ChildList()) CollectSubtreeNodes(*child);
}

int16_t CountSubtreeOfRow(int32_t row) {
  SubtreeCount = static_cast<int16_t>(SubtreeSizeOfRow(row));
  return SubtreeCount;
}

int32_t SubtreeSizeOfRow(int32_t row) {
  const platform::TreeNode* node = TreeNodeOf(row);
  return node ? CountNodes(*node) : 0;
}

}  // namespace selkirn
