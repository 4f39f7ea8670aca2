// The row writes the creation commits share: a new element row with its
// fixed fields, and the bookkeeping after a commit (tree, bounds, extents,
// the tree window's row count).
#pragma once
#include <cstdint>

#include "geometry/point3.h"

namespace selkirn {

// Writes row r as a fresh shown element row at tree level 2: name, kind
// code, RowHeader (memberKind, 0, pointCount), Position; everything else
// cleared, so a row reused after a drop or an earlier document keeps no
// colour, clone mark or animation of its own.
void WriteNewElementRow(int32_t r, const char* name, const char* kind, float memberKind, float pointCount,
                        const Point3& position);

// Appends one row after RowCount (RowCount, RowCountVar and TreeRowCount
// follow) and returns it; 0, with the refusal shown, when the tables are full.
int32_t AppendCreatedRow();

// After a commit: the creation state back to idle (mode 0, no line under
// construction, no rubber segment), the tree rebuilt from the rows, and the
// four views and the tree window's row count showing the new model, in
// place of the outlines and rubber segments drawn while it was made.
void EndCreation();

// After a template commit of row r: the main window's splitter drag reset,
// the row's bounds computed and copied into the model extents, EndCreation.
void FinishCreatedRow(int32_t r);

// The bounds of row r computed and copied into the model extents.
void UpdateRowBoundsAndExtents(int32_t r);

}  // namespace selkirn
