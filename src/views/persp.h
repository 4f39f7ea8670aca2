// The perspective view, Form1.Picture4: the model seen from the camera as a
// wireframe (every drawer goes through the chain of views/persp_projection.h).
//
// Each drawer takes three angle arguments da, db, dc (degrees) that turn the
// display for that drawing only: it draws with the object rotation plus
// them, and the object rotation is the same afterwards
// (DrawElementRangePersp alone reads no arguments). The redraws clear the
// picture and set the copy pen; the XOR previews set the XOR pen and leave
// it; every other drawer draws with the pen the picture holds, so that a
// second identical call under the XOR pen erases what the first drew.
//
// Index of this header:
//   [SECTION] Shared state
//   [SECTION] Redraws and highlight          (persp_redraw.cpp)
//   [SECTION] Row ranges                     (persp_range.cpp)
//   [SECTION] Bezier curves                  (persp_bezier.cpp)
//   [SECTION] Selected column, grid column XOR (persp_bezier.cpp, persp_edit_previews.cpp)
#pragma once
#include <cstdint>

#include "views/persp_bezier_rows.h"

namespace selkirn {

//-----------------------------------------------------------------------------
// [SECTION] Shared state
//-----------------------------------------------------------------------------

// Angle deltas the views' handlers hand to the perspective drawers, degrees
// (set to 0 before each call; 回転複帰 clears them too).
extern float PerspDragAngleX, PerspDragAngleY, PerspDragAngleZ;
// The rows, inclusive, that the next call of a range drawer draws; the
// caller sets them just before the call, and the drawers leave them.
extern int16_t PerspRangeFirst, PerspRangeLast;

//-----------------------------------------------------------------------------
// [SECTION] Redraws and highlight
//-----------------------------------------------------------------------------

// Clears Picture4 (copy pen) and draws every shown row from row 2: grid
// solids and plain elements as wireframes, Bezier solids and Bezier outlines
// as their curves, clone instances as their masters at the instance's place.
// CurrentClone and every row's Position and DisplayState are left as found.
void RedrawPerspView();
// While the rotation display runs (EditMode 5; InputState becomes 7): clears
// Picture4 and draws every row up to RowCount on its own, each at its own
// Position, zoomed before the projection. In every mode a size-arrow mouse
// pointer goes back to the default.
void RedrawPerspViewIfRotating();
// The row (a solid or map face with its members) in red over the picture,
// with the copy pen; a solid turned by its node rotation too.
void HighlightElementPersp(double row);

//-----------------------------------------------------------------------------
// [SECTION] Row ranges
//-----------------------------------------------------------------------------
// Rows PerspRangeFirst..PerspRangeLast: plain elements as dots (in the row's
// colour), open or closed chains; grid solids as their member rings or rows
// and the column lines through point j of each member. Plain elements stand
// at their own Position, a solid's members at the solid's.

// Lines in blue; closed Bezier outlines as the closed chain of their points.
// The angle arguments and the row are not read.
void DrawElementRangePersp(float da, float db, float dc, int32_t row);
// Lines in RGB(r, g, b), turned by the angle arguments; map faces drawn as a
// grid of their one member; Bezier outlines not drawn.
void DrawElementRangeColoredPersp(float da, float db, float dc, int32_t row, int16_t r, int16_t g, int16_t b);
// Each row by itself at its own Position, by its MemberKind alone (dots too
// in blue); K scales the camera point before the projection.
void DrawElementRangeClippedPersp(float da, float db, float dc, int32_t row);

//-----------------------------------------------------------------------------
// [SECTION] Bezier curves
//-----------------------------------------------------------------------------
// The Bezier drawers load CurrentSolidColumns, CurrentSolidRows,
// CurrentFirstGridRow, CurrentLastGridRow and CurrentPointCount from what
// they draw (a caller that needs its own values saves them around the call).
// The drags' row and column curves are in views/persp_bezier_rows.h.

// A Bezier (or grid) solid node: the curves of every knot row and knot
// column of its control net, in RGB(32, 136, 32) or the given colour.
void DrawBezierSolidPersp(float da, float db, float dc, int32_t row);
void DrawBezierSolidColoredPersp(float da, float db, float dc, int32_t row, int16_t r, int16_t g, int16_t b);
// An element of MemberKind 5: the closed curves of its own net, step 0.1.
void DrawBezierOutlinePersp(float da, float db, float dc, int32_t row);
// The knot row of member `row` of the solid CurrentRow, in red; sets
// CurrentControlRow to 3n - 2 (n = row - CurrentRow, at least 1).
void DrawSelectedBezierRowPersp(float da, float db, float dc, int32_t row);

//-----------------------------------------------------------------------------
// [SECTION] Selected column, grid column XOR
//-----------------------------------------------------------------------------

// The selected column in red: of a grid solid the line through point
// `column` of its members, of a Bezier solid the curve of knot column
// `column` (control column 3k - 2), with the picture's pen.
void DrawSelectedColumnPersp(float da, float db, float dc, int32_t row, int32_t column);
// The column through point k of the members of the grid solid CurrentRow,
// with the XOR pen, always in cyan; CurrentSolidColumns/Rows := the points
// per member and the members. The colour and row arguments are not read.
void DrawPolylineXorPersp(int16_t r, int16_t g, int16_t b, float da, float db, float dc, int32_t row, int32_t k);

}  // namespace selkirn
