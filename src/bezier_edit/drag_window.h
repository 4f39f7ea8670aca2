// The drag window of the Bezier control-point drags: up to seven control
// points around the one being dragged (items 1..7 of 0..10), kept between
// drag steps. The point picks on a Bezier row seed one item.
#pragma once

#include "platform/table.h"

namespace selkirn {

inline constexpr int kLastDragCtrl = 10;
extern platform::Table<float, kLastDragCtrl + 1> DragCtrlX;
extern platform::Table<float, kLastDragCtrl + 1> DragCtrlY;
extern platform::Table<float, kLastDragCtrl + 1> DragCtrlZ;

}  // namespace selkirn
