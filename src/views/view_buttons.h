// The buttons the view pictures answer.
#pragma once
#include <cstdint>
#include <utility>

#include "platform/control.h"

namespace selkirn {

// The views work with the left and the right button only. A press or
// release of any other (the middle button, a wheel click) must change
// nothing: no coordinates, no cross, no drag state, no mode step.
inline platform::MouseHandler LeftAndRightOnly(platform::MouseHandler handler) {
  return [handler = std::move(handler)](int16_t button, int16_t shift, float x, float y) {
    if (button == platform::LeftButton || button == platform::RightButton) handler(button, shift, x, y);
  };
}

}  // namespace selkirn
