// The work arrays in which control nets are built.
//
// A Bezier solid's net is made in two passes: the caller loads the anchor
// arrays (member row k at first index k, its points along the second index;
// entries (k, 0) carry the join markers of row k), runs a pass along the
// first index into the row-pass arrays, copies that back into the anchors,
// runs a pass along the second index into the full-net arrays and copies the
// full net into ControlGrid. One float array per coordinate, never cleared.
#pragma once

#include "platform/table.h"

namespace selkirn {

inline constexpr int kNetAnchorLast = 200;          // both indices 0..200
inline constexpr int kNetRowPassControlLast = 500;  // control index along a column
inline constexpr int kNetRowPassColumnLast = 100;   // column
inline constexpr int kNetFullLast = 300;            // both indices 0..300

using NetAnchorArray = platform::Table2<float, kNetAnchorLast + 1, kNetAnchorLast + 1>;
using NetRowPassArray =
    platform::Table2<float, kNetRowPassControlLast + 1, kNetRowPassColumnLast + 1>;
using NetFullArray = platform::Table2<float, kNetFullLast + 1, kNetFullLast + 1>;

extern NetAnchorArray NetAnchorX, NetAnchorY, NetAnchorZ;
extern NetRowPassArray NetRowPassX, NetRowPassY, NetRowPassZ;
extern NetFullArray NetFullX, NetFullY, NetFullZ;

// The most knots a built line can have: its 3n - 2 controls must fit.
inline constexpr int kRowPassMaxKnots = 167;  // 499 controls
inline constexpr int kFullNetMaxKnots = 100;  // 298 controls

// Whether a pass along the first index (into the row pass) of `columns`
// lines of `pointsPerColumn` knots stays inside the arrays.
bool NetFitsRowPass(int columns, int pointsPerColumn);
// Whether a pass along the second index (into the full net) of `rows` lines
// of `pointsPerRow` knots stays inside the arrays.
bool NetFitsFullNet(int pointsPerRow, int rows);
// Whether a whole net of control rows by columns fits the anchor arrays.
bool NetFitsAnchors(int columns, int rows);

// Copy entries (1..rows, 1..columns) of a finished pass back into the
// anchor arrays, where the next pass and the patch interiors read them.
void CopyRowPassToAnchors(int rows, int columns);
void CopyFullNetToAnchors(int rows, int columns);

}  // namespace selkirn
