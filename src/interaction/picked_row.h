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

// What every user action ends with: the red mark of the picked line stands
// on the row 現在選行 names as long as 現在選行 names the row it was drawn
// on, which it follows when rows move. A redraw during the action (a
// delete or insert above it, a paste, a net made again through a moved
// ring) took it away; it is drawn again once the views show no edit under
// way. When 現在選行 went to another row without a mark, none is drawn.
void ShowPickedMarkAgain();
// Whether the views show nothing of an edit under way that a mark drawn
// over it would spoil: no button held, no line or template being drawn,
// and no mode but a pick's, a zoom box's or a maker's before its first
// press.
bool ViewsTakeTheMark();

// Shows a pick given back (a step, a refusal): 現在選行/現在選点 in the
// boxes, no mark of another row, and the mark standing on markedRow when
// the views marked it as the selection was taken (MarkedRow then).
void ShowPickGivenBack(int32_t markedRow);

}  // namespace selkirn
