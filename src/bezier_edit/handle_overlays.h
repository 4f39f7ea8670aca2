// The cyan handle overlays of the control point being dragged, in the top,
// front and side views: the point with a filled box, the control points tied
// to it with outlined boxes and lines. They draw with the pen the caller
// set (the drags set the XOR pen, so that a second call over the same grid
// erases the first) and change no point.
//
// Every member refreshes its view's centre, loads the current solid
// (bezier_edit_context.h: row offsets, CurrentFirstGridRow, CurrentLastGridRow,
// CurrentSolidColumns, CurrentPointCount := Columns) and leaves the focus
// point's stored coordinates in CursorModelX/Y/Z and its screen point in the
// view's LineFrom pair. A call whose arguments reach outside the solid's net
// draws nothing.
//
// Families:
//   Point      knot with its two handles, or handle with its knot and the
//              opposite handle, along a member's knot row (smooth drags)
//   AnchorRow  the point with its neighbours in the row (free drags)
//   GridRow    the same on an absolute ControlGrid row (control-line drags)
//   ColumnDrag knot column 3k - 2: the point and its neighbours in the
//              control rows before and after (column drag with free handles)
//   Row        the same, a handle also with its opposite (smooth column drag)
#pragma once
#include <cstdint>

#include "views/view_mapping.h"

namespace selkirn {

// row: a member row of CurrentRow (at or before CurrentRow: the first);
// CurrentControlRow := its knot row. On a closed row a knot k equal to the
// column count is knot 1, and k becomes 1.
void DrawPointHandles(const ViewDescriptor& v, int32_t row, int32_t& k);
void DrawPointHandlesTop(int32_t row, int32_t& k);
void DrawPointHandlesFront(int32_t row, int32_t& k);
void DrawPointHandlesSide(int32_t row, int32_t& k);

// As Point for the row; the column is only read.
void DrawAnchorRowHandles(const ViewDescriptor& v, int32_t row, int32_t column);
void DrawAnchorRowHandlesTop(int32_t row, int32_t column);
void DrawAnchorRowHandlesFront(int32_t row, int32_t column);
void DrawAnchorRowHandlesSide(int32_t row, int32_t column);

// gridRow is a ControlGrid row of the solid's net; CurrentControlRow stays.
void DrawGridRowHandles(const ViewDescriptor& v, int32_t gridRow, int32_t column);
void DrawGridRowHandlesTop(int32_t gridRow, int32_t column);
void DrawGridRowHandlesFront(int32_t gridRow, int32_t column);
void DrawGridRowHandlesSide(int32_t gridRow, int32_t column);

// r: control row 1..Rows; k: knot column, 0 or less becomes 1 (written back);
// CurrentControlColumn := 3k - 2, CurrentSolidRows := Rows.
void DrawColumnDragHandles(const ViewDescriptor& v, int32_t r, int32_t& k);
void DrawColumnDragHandlesTop(int32_t r, int32_t& k);
void DrawColumnDragHandlesFront(int32_t r, int32_t& k);
void DrawColumnDragHandlesSide(int32_t r, int32_t& k);

void DrawRowHandles(const ViewDescriptor& v, int32_t r, int32_t& k);
void DrawRowHandlesTop(int32_t r, int32_t& k);
void DrawRowHandlesFront(int32_t r, int32_t& k);
void DrawRowHandlesSide(int32_t r, int32_t& k);

}  // namespace selkirn
