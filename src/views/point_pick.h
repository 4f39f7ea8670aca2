// The point of an element row under a click, and the store of the shared
// cursor point into a row, for the point edit of plain elements.
#pragma once
#include <cstdint>

#include "views/view_mapping.h"

namespace selkirn {

// a and b are the click's model coordinates on the two axes the view shows
// (top X, Z; front X, Y; side Z, Y), without any row position. They come
// back reduced by the Position the row is drawn at (DrawnPositionOf), found
// or not. k := the first point of
// the row whose two coordinates lie within max(2 / ViewZoom, 0.1) of the
// click on both axes (a square, bounds included), or 0.
void PickElementPointTop(float& x, float& z, int32_t row, int32_t& k);
void PickElementPointFront(float& x, float& y, int32_t row, int32_t& k);
void PickElementPointSide(float& z, float& y, int32_t row, int32_t& k);
void PickElementPointInView(const ViewDescriptor& v, float& a, float& b, int32_t row, int32_t& k);

// Point k of the row := (CursorModelX, CursorModelY, CursorModelZ). Only
// points 1..80 of rows of the table are written; the row header (k = 0) and
// anything outside the table are refused silently.
void StoreCursorPoint(int32_t row, int32_t k);

}  // namespace selkirn
