// The XOR overlays that help judge positions in the three orthographic
// views: a background grid every 2 pixels and the two centre lines. Both are
// laid out in pixels about each picture's centre, whatever the zoom and the
// pans, and drawing one a second time removes it.
#pragma once

namespace selkirn {

// Draws the grid once into the top, front and side views (in this order).
// Neither reads nor changes GridOn; the callers that repaint a view call it
// afterwards when GridOn is 1.
void DrawViewGrid();
// "Grid" (Command32): toggles GridOn, then draws the grid whatever its value.
void ToggleViewGrid();
// "CentLine" (Command78): draws the two centre lines into the three views.
void DrawViewCentreLines();

}  // namespace selkirn
