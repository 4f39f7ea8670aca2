// The object edits' set-up, as the palettes call it (the mirror copy is in
// editing/mirror_copy.h).
#pragma once

namespace selkirn {

// The set-up of the object edits for the row (SelectedRow = CurrentNode):
// a row that is neither a grid nor a Bezier solid is refused with
// "選定されたのが物体以外なのでキャンセル" (EditModeStep unchanged).
// Otherwise the member and object bounds are recomputed, the object's box
// is drawn in cyan with the XOR pen in the front, top and side views, the
// rubber boxes are set from it, and EditModeStep := 1. False when refused.
bool MarkObjectBounds(double row);

}  // namespace selkirn
