// The row picked by other means than a view's line pick: a tree click on
// an element, or a node or object command that takes CurrentNode.
#pragma once
#include <cstdint>

namespace selkirn {

// Who picks the row: a tree click, which makes CurrentRow the row's solid
// as the line pick records it (interaction/rectangle_picks.h); or a node,
// object or clone command taking CurrentNode, which keeps CurrentRow as its
// edits read it and draws marks of its own.
enum class PickedBy : int8_t { TreeClick, NodeCommand };

// 現在選行 := row, shown in the main window's boxes. When the selection
// differs from the one before, views that show the red mark of the row
// picked before are drawn afresh; a tree click on an element or member row
// marks it red as the line pick does.
void PickRow(int32_t row, PickedBy by);

// Shows a pick given back (a step, a refusal): 現在選行/現在選点 in the
// boxes, no mark of another row, and the row's red mark when `marked` (the
// views showed it when the selection was taken) and the row is one a line
// pick marks.
void ShowPickGivenBack(bool marked);

}  // namespace selkirn
