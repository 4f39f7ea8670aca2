// The one rule of every command that arms a mode of the views.
//
// Several modes draw marks of their own over the model with the XOR pen
// when they are armed or while they run: the boxes of the element, object
// and node edits and of the clone re-placement, the markers and handles of
// the point and column fixes, the paste rectangle, a template being placed,
// the start mark of a sweep. A mode armed while another one's marks show
// would draw its own over them, and where the two lie on one another both
// would vanish; and the marks of a mode left would stay as if they were
// part of the model. So every arming command first clears what the mode
// being left drew, then arms its own mode and draws its own marks; and so
// does every command that ends the mode armed without drawing the views
// afresh itself. The camera mode is ended as its own end does it: its
// symbol goes, and the perspective view shows the camera as it was left.
#pragma once
#include <cstdint>

namespace selkirn {

// True when `mode`, armed, may have marks of its own showing in the views.
bool ModeShowsMarks(int16_t mode);

// Before a command arms its mode: the camera mode armed now is ended
// (EndArmedCameraMode); when the mode armed may have marks showing, the
// orthographic views (where the marks are drawn) are drawn afresh from the
// model. Changes no row, and no mode but the camera's.
void ClearArmedModeMarks();

// When the camera mode is armed, ends it as its own end does (the symbol
// hidden, the camera applied to the perspective view, the four views drawn
// afresh, EditMode 0) and returns true; otherwise does nothing.
bool EndArmedCameraMode();

}  // namespace selkirn
