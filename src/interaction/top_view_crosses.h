// The green XOR figures of the view handlers: the click cross and the rubber
// box. Drawing either twice at the same place erases it.
#pragma once

#include "interaction/top_view_state.h"
#include "platform/controls.h"

namespace selkirn {

// Two lines of half length CrossHalfSize through (x, y), green, in the
// picture's current pen.
void DrawGreenCross(platform::PictureBox& picture, float x, float y);
// The outline of the rectangle between two corners, green; nothing when
// the corners coincide.
void DrawGreenBox(platform::PictureBox& picture, float x1, float y1, float x2, float y2);
// Erases the view's cross where it stands and draws it at (x, y).
void MoveClickCross(ViewEditState& e, float x, float y);
// XOR pen; the rubber box from the anchor follows the mouse to (x, y), and
// the cursor and the cross with it.
void MoveRubberBox(ViewEditState& e, float x, float y);

}  // namespace selkirn
