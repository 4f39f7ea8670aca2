// Tangent handle builders: a control net from a grid of knots.
//
// Like the nets of nets.h, but the handle before a knot reaches
// factors.Before and the handle after it factors.After times a third of the
// step along the chord's dominant axis (the program passes its settings,
// model/net_settings.h). The knot grid is the anchor arrays (net_arrays.h):
// member row r at first index r, its points along the second index.
//
// Arguments: the knots along the second index, the knots along the first
// index, and the result, set to 3n - 2 for the n knots along the walked
// direction. With fewer than three knots nothing is written and the result
// keeps the caller's value. Counts beyond the arrays (NetFitsRowPass,
// NetFitsFullNet) raise a subscript error before anything is written.
#pragma once

#include "geometry/tangent_handles.h"

namespace selkirn {

// Walks the first index: for every p = 1..pointsPerRow the knots (1..rows, p)
// become row-pass entries (1..3 rows - 2, p). Then the join pass: a run of
// rows whose join group (NetAnchorX(r, 0)) is non-zero, closed by the next
// row with group 0, gets the handles of its first row r from the chord
// between row r - 1 and the closing row e; NetAnchorY(r, 0) and
// NetAnchorZ(r, 0), the first and last joined point, decide which slots
// take them. A run that starts at row 1 has no row before it and keeps the
// handles of the first pass; a chord of no length puts both on the knot.
void BuildBezierHandlesAlongRows(int pointsPerRow, int rows, int& result, HandleFactors factors);

// Walks the second index: for every r = 1..rows the knots (r, 1..n) become
// full-net entries (r, 1..3n - 2).
void BuildBezierHandlesAcrossRows(int pointsPerRow, int rows, int& result, HandleFactors factors);

}  // namespace selkirn
