// The rubber boxes that the element and object edits start with.
#pragma once

#include "geometry/point3.h"

namespace selkirn {

// For the front, top and side views in this order: the view centre (and
// cross position) from its picture, the XOR pen, the corners lo and hi
// (relative to the current RowOffset) mapped into RubberBox<View> and
// RubberCorners<View>, and the box drawn as a cyan outline.
void SetAndDrawEditBoxes(const Point3& lo, const Point3& hi);

}  // namespace selkirn
