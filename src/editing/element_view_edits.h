// The element edits of the orthographic views: copy, move, rotate and scale
// of one row in the plane of a view, and the numeric move and copy by three
// typed offsets.
//
// Each Top/Front/Side member is a thin entry into one procedure over the
// view's edit state (its descriptor, base point and rubber corners). The
// edits act on element rows and member rows (2..RowCount, type 0 or 10)
// only; any other row is left alone. Each edit recomputes the row's stored
// bounds, which the fits and the file read.
//
// Index:
//   View edits        move, copy, rotate, scale
//   After-edit drawing
//   Row insertion     the copy's parent walk and insert
// The numeric move and copy are in editing/element_offsets.h.
#pragma once
#include <cstdint>

#include "platform/color.h"

namespace selkirn {

struct ViewEditState;
struct ViewDescriptor;

// ---- view edits ----
// Move: adds the offsets (model units) to the view's two axes of every
// point; then draws the old outline grey, the new red (open), the base box
// and erases the rubber box, in that view.
//   Top (dX, dZ): X += dX, Z += dZ.  Front (dX, dDown): X += dX, Y -= dDown.
//   Side (dY, dZ): Y += dY, Z += dZ.
void MoveElementTop(double dX, double dZ, int32_t row);
void MoveElementFront(double dX, double dDown, double row);
void MoveElementSide(double dY, double dZ, double row);
// Copy: inserts a copy of the row as row + 1 with the drag (h right, v down,
// model units) applied to its points; a member row's solid or group node
// counts one more member. Draws the copy's closed outline in red, the base
// box and erases the rubber box. False, with a message, when refused
// (nothing changed): a row that is not an element or member, a full table,
// a member too far below its owner or of a Bezier solid.
bool CopyElementTop(double h, double v, int32_t row);
bool CopyElementFront(double h, double v, double row);
bool CopyElementSide(double v, double h, double row);
// Rotate: turns the view's two axes of every point about the view's base
// point (pixels) by RotatePointZXY(a, b, c) of the pixel offsets; old
// outline grey, new red, closed unless the row is an open line.
void RotateElementTop(double a, double b, double c, int32_t row);
void RotateElementFront(double a, double b, double c, double row);
void RotateElementSide(double a, double b, double c, double row);
// Scale: the view's two axes of every point about the base point by
// PivotScaleFactor (1 when it is not a finite number); outlines closed.
void ScaleElementTop(int32_t row);
void ScaleElementFront(double row);
void ScaleElementSide(double row);

// The view forms the blocks of the views' handlers call: across and down
// are the drag in model units, x right and y down on the screen.
void MoveElementInView(ViewEditState& e, double across, double down, int32_t row);
bool CopyElementInView(ViewEditState& e, double across, double down, int32_t row);
void RotateElementInView(ViewEditState& e, double a, double b, double c, int32_t row);
void ScaleElementInView(ViewEditState& e, int32_t row);

// ---- the after-edit drawing, shared with the numeric copy ----
// The row's outline over points 1..n in the view with the copy pen, the
// row offset set from its Position, the view's stored centre.
void DrawEditedOutline(const ViewDescriptor& v, int32_t row, bool closed, platform::Color colour);
// The base-point box (half size HandleHalfSize) and the rubber box's four
// edges in cyan with the XOR pen: the marks the two-click edits leave.
void DrawTwoClickMarks(ViewEditState& e);

// ---- row insertion shared by the copies ----
// True for a row the element edits act on: 2..RowCount, type 0 or 10.
bool IsElementEditRow(int32_t row);
// Makes room for and writes the copy of `row` at row + 1 (whole record and
// points); a member row's owner (walk of at most 200 rows up) counts one
// more member. Refusals show their messages and change nothing; the
// walk's "too large" also sets EditMode and InputState to 0.
bool InsertElementCopy(int32_t row);

}  // namespace selkirn
