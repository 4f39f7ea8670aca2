// The full repaint of each orthographic view: the entry points of the one
// view-parameterised redraw (views/ortho_redraw.h).
#pragma once

namespace selkirn {

void RedrawTopView();    // Form1.Picture1
void RedrawFrontView();  // Form1.Picture2
void RedrawSideView();   // Form1.Picture3
// The three in the order top, front, side.
void RedrawOrthoViews();
// The same, calling beforeView(0, 1, 2) before each view's drawing starts
// (all three first when they are drawn at once).
void RedrawOrthoViews(void (*beforeView)(int view));
// The three and then the perspective view.
void RedrawFourViews();

}  // namespace selkirn
