// What the model asks of the windows above it.
//
// The model draws nothing and shows no window. Where one of its operations
// must show its result, it calls one of these, which the program connects
// at start-up (program/startup.cpp); until then they are empty and the
// model works without windows.
#pragma once
#include <cstdint>
#include <string>

#include "platform/treeview.h"

namespace selkirn {

// Draws all four views anew and shows the tree window's row count
// (RedrawAllViews, model/solid_nets.h).
extern void (*RedrawViewsHook)();

// Fills the tree window's control from TreeList, and finds a row's node in
// it (FillNodeTreeControl and TreeNodeOfRow, tree/node_tree_control.h).
extern void (*FillNodeTreeHook)(const std::string& rootText, const std::string& badLevelMessage);
extern platform::TreeNode* (*TreeNodeOfRowHook)(int32_t row);

// Shows a solid number in the tree window: the counter a Bezier solid is
// made from, or the number a new solid was given.
enum class SolidNumberBox { Counter, Given };
extern void (*ShowSolidNumberHook)(SolidNumberBox box, float number);

}  // namespace selkirn
