// "ｸﾛｰﾝ再配": re-placing a clone instance with the mouse. The command boxes
// the master's extent where the instance stands and enters ModeMoveClone;
// the top view's mouse handler completes it.
#pragma once
#include <cstdint>

namespace selkirn {

// The status text, EditMode := ModeMoveClone, DragState := 0, SelectedRow :=
// CurrentNode, and the master's boxes at the instance's place in the front,
// top and side views (MarkSubtreeMoveBox). A row without a master (no clone
// number, or an empty link) is refused with a message and nothing changes.
void StartCloneReplacement();

// The box of the subtree from `row`: every element and object in it
// measured (an object's members first), the union stored as the row's
// BoundsMax/BoundsMin ((0, 0, 0) when it holds none), then drawn as the
// edit boxes of the three views relative to the current row offset;
// EditModeStep := 1.
void MarkSubtreeMoveBox(int32_t row);

}  // namespace selkirn
