// The XOR preview of a point of an element row being dragged in the
// orthographic views.
//
// Each member draws, in cyan with the XOR pen, a filled square of half size
// HandleHalfSize at point k as stored and one at DragPoint(1, 1) (the new
// place, relative to the Position the row is drawn at, like the row's
// points), and the lines from k's neighbours to each place as one figure
// (DrawSpokesAsOneFigure); then it hands DragPoint(1, 1) to
// the caller through CursorModelX/Y/Z. The caller stores that as point k
// (StoreCursorPoint), so the next call draws the previous new figure again
// and so erases it. Only open lines (MemberKind 1) and closed polygons (2)
// are drawn; any other kind draws nothing and leaves the pen and the cursor
// point alone. Every call recentres the view and sets CurrentPointCount and
// the row offset.
#pragma once
#include <cstdint>

#include "views/view_mapping.h"

namespace selkirn {

void PreviewElementPointDragTop(int32_t row, int32_t k);
void PreviewElementPointDragFront(int32_t row, int32_t k);
void PreviewElementPointDragSide(int32_t row, int32_t k);
void PreviewElementPointDragInView(const ViewDescriptor& v, int32_t row, int32_t k);

}  // namespace selkirn
