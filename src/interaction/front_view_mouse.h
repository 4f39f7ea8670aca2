// The front view's mouse and key handlers: they carry out the current edit
// mode on Form1.Picture2, through the same mode blocks as the top view with
// the front view's axes (X across, Y up the picture).
#pragma once

namespace selkirn {

// Connects Picture2's mouse and key events to the front-view handlers; the
// main window calls it once when it loads.
void WireFrontViewMouse();

}  // namespace selkirn
