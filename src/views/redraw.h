// The full repaint of each orthographic view.
//
// Stand-ins until the views are built: each clears its picture.
#pragma once

namespace selkirn {

void RedrawTopView();    // Form1.Picture1
void RedrawFrontView();  // Form1.Picture2
void RedrawSideView();   // Form1.Picture3

}  // namespace selkirn
