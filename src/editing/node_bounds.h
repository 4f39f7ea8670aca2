// The node edits' set-up (the object edits' is in editing/object_bounds.h).
#pragma once

namespace selkirn {

// Box and centre of CurrentNode's subtree, stored in the node's record;
// the placed box drawn as a cyan XOR rectangle in the top, front and side
// views, with the rubber boxes set for the node edit that follows;
// EditModeStep := 1. The clipboard is left alone.
void MarkNodeBounds(double row = 0);

}  // namespace selkirn
