// The side view's mouse and key handlers: they carry out the current edit
// mode on Form1.Picture3, through the same mode blocks as the top and front
// views with the side view's axes (Z to the left, Y up the picture).
#pragma once

namespace selkirn {

// Connects Picture3's mouse and key events to the side-view handlers; the
// main window calls it once when it loads.
void WireSideViewMouse();

}  // namespace selkirn
