// The node tree mirror: TreeList and the tree window's tree control kept in
// step with the rows.
//
// Node i of TreeViewForm.TreeView1 stands for row i: every fill clears the
// control and adds one node per record in record order, the root first, so
// a node's subtree is the run of rows from its row to row + subtree - 1.
// A record whose level cannot be placed (below 2, above 100, or one level
// deeper than any level added so far in this fill) shows the message once
// and goes under its nearest existing ancestor; the program goes on.
#pragma once
#include <string>

#include "platform/treeview.h"

namespace selkirn {

// Re-reads rows 2..RowCount into TreeList and refills the control (root
// "NodeB"); TreeRowCount := RowCount, PastePlacement := 2. The clone links
// are read from the masters' rows again first.
void RebuildNodeTree();
// Refills the control from TreeList records 2..TreeRowCount as they stand
// (root "Node"); only their TreeIndex is rewritten.
void RefreshTreeView();
// Adds the node and all its descendants to SubtreeCount (callers set 0 first).
void CountSubtreeNodes(platform::TreeNode& node);
// Appends the node and its descendants, in pre-order, to ClipTreeList and
// counts them in ClipRowCount (callers set 0 first).
void CollectSubtreeNodes(platform::TreeNode& node);

// The tree control's node for a row, nullptr when the control has none.
platform::TreeNode* TreeNodeOfRow(int32_t row);
// The rows of a row's subtree, the row included (0 when the control has no
// node for it); leaves SubtreeCount at that number.
int16_t CountSubtreeOfRow(int32_t row);
// The same count without touching SubtreeCount.
int32_t SubtreeSizeOfRow(int32_t row);

// Fills the control from TreeList records 1..TreeRowCount: the root with key
// "NODE" and rootText, then each record under the node added last one level
// up. badLevelMessage is shown once when a record had to be repaired.
void FillNodeTreeControl(const std::string& rootText, const std::string& badLevelMessage);
// Writes the root record 1 ("NodeB", shown 0, level 1, index 1).
void SetRootTreeRecord();
// Copies each row's name, display state, level and position into its tree
// record (and its type and kind code when asked), with the counters reset.
void MirrorRowsIntoTreeList(bool withTypeAndKind);

}  // namespace selkirn
