// The tree window's tree control filled from TreeList, and a row's node in it.
//
// Node i of TreeViewForm.TreeView1 stands for row i: every fill clears the
// control and adds one node per record in record order, the root first, so
// a node's subtree is the run of rows from its row to row + subtree - 1.
// A record whose level cannot be placed (below 2, above 100, or more than
// one level deeper than the record before it: model/tree_levels.h) shows
// the message once and goes under its nearest ancestor on the way to the
// record before it; the program goes on. The
// model's tree mirror (model/tree_mirror.h) reaches both through
// model/window_hooks.h.
#pragma once
#include <cstdint>
#include <string>

#include "platform/treeview.h"

namespace selkirn {

// Fills the control from TreeList records 1..TreeRowCount: the root with key
// "NODE" and rootText, then each record under the node added last one level
// up. badLevelMessage is shown once when a record had to be repaired. The
// placement buttons then show PastePlacement.
void FillNodeTreeControl(const std::string& rootText, const std::string& badLevelMessage);
// The tree control's node for a row, nullptr when the control has none.
platform::TreeNode* TreeNodeOfRow(int32_t row);
// The control's selected node becomes CurrentNode's (none when CurrentNode
// is 0 or names no node), and ItemNo (Text1) and 立体No (Text5) name it
// ("Text1" and "0" for none), so that the node the tree shows selected and
// its numbers are the one the next tree command takes. This is the one
// place that decides them: each fill ends with it, and so does every user
// action (program/startup.cpp), whatever it did to CurrentNode.
void ShowCurrentNodeInTree();

}  // namespace selkirn
