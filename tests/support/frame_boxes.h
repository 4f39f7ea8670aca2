// Window frames as boxes on the screen, for the tests of where windows open.
#pragma once
#include <algorithm>

#include "platform/form.h"

namespace selkirn::testing_support {

// A box in twips, by its edges.
struct Box {
  float left, top, right, bottom;
};

// The form's frame, as the desktop drew it once it has.
inline Box FrameBoxOf(const platform::Form& f) {
  return {f.Left(), f.Top(), f.Left() + f.FrameWidth(), f.Top() + f.FrameHeight()};
}

// The width of the form's border, and where its inside begins on the screen
// (within the border, below the title and menu bars).
inline float BorderOf(const platform::Form& f) { return (f.FrameWidth() - f.ScaleWidth()) / 2; }
inline float ClientLeftOf(const platform::Form& f) { return f.Left() + BorderOf(f); }
inline float ClientTopOf(const platform::Form& f) {
  return f.Top() + f.FrameHeight() - f.ScaleHeight() - BorderOf(f);
}

// Whether the two boxes share an area (edges that only touch share none).
inline bool Overlap(const Box& a, const Box& b) {
  return std::min(a.right, b.right) > std::max(a.left, b.left) && std::min(a.bottom, b.bottom) > std::max(a.top, b.top);
}

}  // namespace selkirn::testing_support
