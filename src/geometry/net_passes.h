// The two line passes over the anchor arrays (net_arrays.h) that every net
// builder (nets.h, handles.h) runs, with its own handle factors.
//
// Each builds lines of n knots into controls 1..3n - 2 with BuildTangentLine
// and returns whether it built anything: a line of fewer than three knots,
// or no line at all, writes nothing. Extents beyond the arrays raise a
// subscript error before anything is written.
#pragma once

#include "geometry/tangent_handles.h"

namespace selkirn {

// Along the first index: anchor (1..n, c) -> row pass (1..3n - 2, c) for
// c = 1..lines (NetFitsRowPass).
bool BuildRowPassLines(int lines, int n, HandleFactors f);
// Along the second index: anchor (r, 1..n) -> full net (r, 1..3n - 2) for
// r = 1..rows (NetFitsFullNet).
bool BuildFullNetRows(int n, int rows, HandleFactors f);

}  // namespace selkirn
