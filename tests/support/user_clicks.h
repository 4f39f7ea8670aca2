// Clicks as the user makes them in a view, and the small drawing the walks
// through the windows start from.
#pragma once
#include <cstdint>
#include <string>

#include "platform/controls.h"

namespace selkirn::testing_support {

// A press and release of one button at one place.
void Press(platform::PictureBox& view, int16_t button, float x, float y);
// A point of a line under construction: the left click shows it, the right
// click commits it.
void PlacePoint(platform::PictureBox& view, float x, float y);
// A closed polygon (閉線) of three points and a circle (円形) about the view's
// centre, made with the main window's buttons.
void DrawPolygonAndCircleIn(platform::PictureBox& view);

// The views ("top", "front", "side", "perspective") whose pixels differ
// from a fresh redraw of all four, with the red mark on 現在選行 where the
// end of an action draws it again, empty when every view shows the model as
// it is. The views are left as the fresh redraw draws them.
std::string ViewsUnlikeAFreshRedraw();

}  // namespace selkirn::testing_support
