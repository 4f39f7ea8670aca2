// The side view's mouse handlers, as far as the main window and the other
// views' edits rely on them: a press moves the view's cross to the click,
// the crosses of the other two views along the axis each shares with it,
// and shows the model point; in the zoom modes a drag draws the box and the
// release zooms; the point and column edits of a Bezier solid (modes 6 and
// 17) pick, drag and commit as in the other views, and Shift held over the
// view chooses the free-handle drags. Its other modes come with the side
// view's own editing.
#pragma once

namespace selkirn {

// Wires Form1.Picture3.
void WireSideViewMouse();

}  // namespace selkirn
