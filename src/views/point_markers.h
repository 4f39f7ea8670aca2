// Markers on the points of one row and the segment at one point, in one
// orthographic view each.
//
// A marker is a square of half size HandleHalfSize about the point's screen
// position in the handle colour, drawn with the XOR pen: filled (border
// included) for the selected point, outlined for the others, so that drawing
// the same markers again erases them. All of these leave the XOR pen set.
#pragma once
#include <cstdint>

#include "views/view_mapping.h"

namespace selkirn {

// With the copy pen and RGB(r, g, b): the segment of the row that begins at
// point k (at the last point of an open line the last segment, of a closed
// polygon the closing one), or point k itself for a point set; then the small
// XOR cross at the view's cursor in the same colour. A point outside the
// row's points draws no segment, only the cross.
void DrawSegmentAtPointTop(int16_t r, int16_t g, int16_t b, int32_t row, int32_t k);
void DrawSegmentAtPointFront(int16_t r, int16_t g, int16_t b, int32_t row, int32_t k);
void DrawSegmentAtPointSide(int16_t r, int16_t g, int16_t b, int32_t row, int32_t k);

// A filled and then an outline marker at point k1, then the same at k2: moves
// the filled marker from k1 to k2. Points outside the row's points are skipped.
void MarkTwoPointsTop(int32_t row, int32_t k1, int32_t k2);
void MarkTwoPointsFront(int32_t row, int32_t k1, int32_t k2);
void MarkTwoPointsSide(int32_t row, int32_t k1, int32_t k2);

// A marker at every point of the row, filled at point k.
void MarkElementPointsTop(int32_t row, int32_t k);
void MarkElementPointsFront(int32_t row, int32_t k);
void MarkElementPointsSide(int32_t row, int32_t k);

void DrawSegmentAtPointInView(const ViewDescriptor& v, platform::Color colour, int32_t row, int32_t k);
void MarkTwoPointsInView(const ViewDescriptor& v, int32_t row, int32_t k1, int32_t k2);
void MarkElementPointsInView(const ViewDescriptor& v, int32_t row, int32_t k);

// One marker square about a screen point, with the pen the picture has.
void DrawMarkerSquare(const ViewDescriptor& v, const ScreenPoint& at, platform::Color colour, bool filled);

// The lines from each of `from` (count of them) to `to`, with the pen the
// picture has, as one figure: a pixel that several of them cover is marked
// once. Under the XOR pen the lines to a dragged point therefore show where
// they lie over one another (a row seen edge-on), and the same call again
// takes them off exactly.
void DrawSpokesAsOneFigure(platform::PictureBox& picture, const ScreenPoint* from, int count,
                           const ScreenPoint& to, platform::Color colour);

// A line of the handle overlays, with the pen the picture has. Its pixels are
// the same whichever end it is drawn from (it runs from the end that rounds
// to the upper, then left pixel), so that the overlay of a whole row and the
// overlay of one point, which draw a shared handle line from opposite ends,
// take each other off exactly under the XOR pen. The pen ends at b.
void DrawOverlaySegment(platform::PictureBox& picture, const ScreenPoint& a, const ScreenPoint& b,
                        platform::Color colour);

}  // namespace selkirn
