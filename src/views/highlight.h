// Showing a node's subtree in red in all four views.
//
// The walk follows the rows of the subtree: a group visits its ChildCount
// children one after the other, a solid or map face draws its member rows,
// an element or member row draws itself, and a clone instance draws its
// master at the instance's place. The drawing stays until the next redraw.
#pragma once

namespace selkirn {

// The caller sets SubtreeStop to 0 and passes a copy of CurrentNode, whose
// subtree starts at SubtreeStartRow. On return the cursor stands on the last
// row handled. An instance met while its own master is being drawn, or
// whose master is missing, is passed over.
void HighlightNodeSubtree(double& cursor);

}  // namespace selkirn
