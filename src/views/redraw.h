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
// What a command that added, removed or moved rows ends with: all four views
// drawn anew and the tree window's row count ("全行数") brought up to date,
// with 現在選行, 現在選点 and the tree window's clicked node as the rows
// they name now stand, so that every view and box shows the model as it
// now is.
void ShowChangedModel();
// The tree window's row count alone; an unloaded window is not loaded for it.
void ShowTreeRowCount();

}  // namespace selkirn
