// Drawing one element row over what a view already shows, for the mouse
// handlers of the views: the row just edited or offered (in a colour given
// by the caller), a selected row with its point markers (then in blue), and
// the outline of a new circle in the top view.
//
// Each member uses its own picture and mapping; rows are 32-bit row
// numbers, colours components 0..255. What the copy pen draws stays until
// the next redraw; the small cross and the markers are XOR figures.
#pragma once
#include <cstdint>

#include "views/view_mapping.h"

namespace selkirn {

// The row by its kind with the copy pen, then a cross of half length 4 at
// the view's cursor with the XOR pen, both in RGB(r, g, b). Leaves the XOR pen.
void DrawElementTop(int16_t r, int16_t g, int16_t b, int32_t row);
void DrawElementFront(int16_t r, int16_t g, int16_t b, int32_t row);
void DrawElementSide(int16_t r, int16_t g, int16_t b, int32_t row);

// The point markers of the row with point k selected (XOR, as the marker
// family draws them), then the row in blue with the copy pen, which it leaves.
void DrawSelectedElementTop(int32_t row, int32_t k);
void DrawSelectedElementFront(int32_t row, int32_t k);
void DrawSelectedElementSide(int32_t row, int32_t k);

// The row's points joined as a closed outline in green in the top view, with
// the pen the picture has, about the centre last computed, offset by the
// Position of the last row in use.
void DrawElementOutlineTop(int32_t row);

// The view-parameterised forms of the families.
void DrawElementInView(const ViewDescriptor& v, platform::Color colour, int32_t row);
void DrawSelectedElementInView(const ViewDescriptor& v, int32_t row, int32_t k);

// Shared by the element and marker families: the view centre, the row's
// point count into CurrentPointCount and the zoomed Position it is drawn at
// (DrawnPositionOf) into RowOffset.
// False (nothing set but the centre) for a row outside the table.
bool PrepareRowInView(const ViewDescriptor& v, int32_t row);
// Draws the row by its kind (point set, open line, closed polygon) in the
// pen the picture has; other kinds draw nothing. The redraw's element step
// draws its rows with it too.
void DrawRowByKind(const ViewDescriptor& v, int32_t row, platform::Color colour);

}  // namespace selkirn
