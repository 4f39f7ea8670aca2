// One step of dragging a point of a grid solid's column (the column edit):
// the point is stored at its new place and a cyan XOR preview moves with it,
// in each orthographic view a filled box on the point and the segments to
// the same point of the previous and next member, and in the perspective
// view the whole column. A step erases the previous step's preview exactly
// (it draws the same primitives at the stored point) instead of redrawing.
//
// The member row r and point k name the point; DragPoint(1, 1) holds the
// dragged position in model units on the two axes the source view shows.
// CurrentRow is the solid. A step for a point that is not one of the
// solid's neither draws nor stores.
#pragma once
#include <cstdint>

#include "views/view_mapping.h"

namespace selkirn {

void PreviewSolidPointDragTop(int32_t r, int32_t k);
void PreviewSolidPointDragFront(int32_t r, int32_t k);
void PreviewSolidPointDragSide(int32_t r, int32_t k);
void PreviewSolidPointDragFrom(const ViewDescriptor& source, int32_t r, int32_t k);

}  // namespace selkirn
