// What the perspective drawers share among themselves: the rules that tell
// the range drawers apart, and the drawers' bodies with a projection made
// once per redraw.
#pragma once
#include <cstdint>

#include "model/tables.h"
#include "platform/color.h"
#include "views/persp_projection.h"

namespace selkirn {

struct RangeRules {
  platform::Color line = platform::RGB(0, 0, 255);
  bool bezierOutlineAsChain = true;   // a MemberKind 5 element as the closed chain of its points
  bool mapFaceAsGrid = false;         // a map-face node as a grid of its one member
  bool linesTakeDotColour = false;    // after a row of dots, lines in that row's colour
  int32_t onlyMember = 0;             // a solid shows this member alone (0: all, with columns)
};
// Rows PerspRangeFirst..PerspRangeLast (held to the model) by the rules.
void DrawRowRange(const PerspProjection& projection, const RangeRules& rules);
// One element row of a range at `offset`: its dots in the row's colour (which
// becomes `line` when the rules ask), or its chain in `line`. Reads the model
// and writes only through the pens, so rows can be worked out on threads.
void DrawElementRow(const PerspProjection& projection, int32_t r, const Point3& offset, const RangeRules& rules,
                    platform::Color& line);

// The curves of the solid's control net (DrawBezierSolidPersp).
void DrawBezierSolidWith(const PerspProjection& projection, int32_t row, platform::Color colour);
// The closed curves of a MemberKind 5 element's net (DrawBezierOutlinePersp).
void DrawBezierOutlineWith(const PerspProjection& projection, int32_t row);
// The curve of control column c of the Bezier solid `head`'s net. The
// selected column needs a first member of kind 1 or 2 and, for closed rows
// (kind 2), admits a segment from count - 2; the XOR column draws for any
// kind, its last segment from count - 3.
void DrawNetColumnCurve(const PerspProjection& projection, int32_t head, int32_t c, bool selectedColumn,
                        platform::Color colour);

// Control column 3k - 2 of knot column k; a column past the grid for a k too large for it.
inline int32_t KnotColumn(int32_t k) { return k <= kLastGridColumn ? 3 * k - 2 : kLastGridColumn + 1; }

}  // namespace selkirn
