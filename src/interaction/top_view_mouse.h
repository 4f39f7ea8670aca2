// The top view's mouse and key handlers: they carry out the current edit
// mode on Form1.Picture1.
#pragma once

namespace selkirn {

// Connects Picture1's mouse and key events to the top-view handlers; the main
// window calls it once when it loads.
void WireTopViewMouse();

}  // namespace selkirn
