// The full repaint of an orthographic view: one procedure for the top, front
// and side views, parameterised by the view descriptor.
//
// It clears the picture, takes the centre from the picture's current size,
// draws every row in display state 0 or 2 with the copy pen (clone instances
// as their masters), and ends with the green cursor cross of half length
// CrossHalfSize drawn with the XOR pen, which it leaves set. The model is the
// same afterwards; CurrentClone is not touched.
#pragma once

#include "views/view_mapping.h"

namespace selkirn {

void RedrawOrthoView(const ViewDescriptor& v);
// The top, front and side views, with the pictures and the state that
// RedrawOrthoView on each in turn leaves (drawn at once where the rows allow).
// beforeView(0, 1, 2) is called before each view is drawn in turn, or all
// three before the views drawn at once.
void RedrawThreeOrthoViews(void (*beforeView)(int view) = nullptr);

}  // namespace selkirn
