// The rubber boxes that the element and object edits start with.
#pragma once

#include <array>

#include "geometry/point3.h"
#include "platform/table.h"
#include "views/view_mapping.h"
#include "views/view_state.h"

namespace selkirn {

// One orthographic view of an edit box, and where the edit that follows
// finds the box in it.
struct EditBoxView {
  const ViewDescriptor& view;
  RubberBox& box;
  platform::Table<ScreenPoint, 5>& corners;
};
// The front, top and side views in this order, the order the boxes are
// drawn in.
std::array<EditBoxView, 3> EditBoxViews();

// Stores the screen corners p and q as the view's RubberBox and its four
// RubberCorners, and draws the box as a cyan XOR outline. The caller has
// set the view's centre and mapped the corners with it.
void SetAndDrawEditBox(const EditBoxView& b, ScreenPoint p, ScreenPoint q);

// For the front, top and side views in this order: the view centre (and
// cross position) from its picture, the XOR pen, the corners lo and hi
// (relative to the current RowOffset) mapped into RubberBox<View> and
// RubberCorners<View>, and the box drawn as a cyan outline.
void SetAndDrawEditBoxes(const Point3& lo, const Point3& hi);

}  // namespace selkirn
