// The node tree mirror: TreeList and the tree window's tree control kept in
// step with the rows.
//
// Node i of the control stands for row i, so a node's subtree is the run of
// rows from its row to row + subtree - 1. The tree window fills the control
// and finds a row's node (tree/node_tree_control.h); the model asks it
// through model/window_hooks.h. Without the window there is no control:
// RebuildNodeTree only mirrors the rows into TreeList, RefreshTreeView does
// nothing and every subtree counts 0.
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

// The rows of a row's subtree, the row included (0 when the control has no
// node for it); leaves SubtreeCount at that number.
int16_t CountSubtreeOfRow(int32_t row);
// The same count without touching SubtreeCount.
int32_t SubtreeSizeOfRow(int32_t row);

// Writes the root record 1 ("NodeB", shown 0, level 1, index 1).
void SetRootTreeRecord();
// Copies each row's name, display state, level and position into its tree
// record (and its type and kind code when asked), with the counters reset.
void MirrorRowsIntoTreeList(bool withTypeAndKind);

}  // namespace selkirn
