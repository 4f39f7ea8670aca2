// The scan-line walk the fills share: the crossings of one scan line with a
// polygon's edges, half open (ya <= y < yb, so a horizontal edge never
// crosses and a corner counts once where the outline passes through it),
// sorted by exchange in ascending x (equal x keep their order), paired into
// spans (0, 1), (2, 3), ...
//
// The pixel rule of every polygon fill: pixel (c, r) stands for the picture
// point (c, r) and belongs to a polygon when that point lies inside it, its
// top and left edges in, its bottom and right edges out. So scan lines run on
// the whole rows r with ymin <= r < ymax, and a span from crossing xl to xr
// takes the columns c with xl <= c < xr. An edge's crossing is worked out
// from its end of smaller y, whichever way the polygon runs along it: two
// faces that share an edge get the same crossings, and every pixel along it
// goes to exactly one of them, none to neither.
#pragma once
#include <cmath>
#include <utility>

#include "geometry/point3.h"
#include "render/render_tables.h"

namespace selkirn {

// The first scan line of a polygon reaching down from ymin, and the first
// column of a span starting at crossing xl; a fill runs on while y < ymax and
// while the column < xr.
inline double FirstScanRow(double ymin) { return std::ceil(ymin); }
inline double FirstSpanColumn(double xl) { return std::ceil(xl); }

// Corners 1..count of points (edge count closing to 1), into CrossingX from
// entry 0; returns their number. x = xa + (y - ya)(xb - xa) / (yb - ya), a
// the end of smaller y.
int PolygonCrossings(const Point3* points, int count, double y);
// CrossingX(0..n-1) in ascending order.
void SortPolygonCrossings(int n);

// A crossing of the shaded and textured quad fills, with the normal and
// the eye vector interpolated along its edge.
struct Vec3d {
  double x = 0, y = 0, z = 0;
};
struct ShadedCrossing {
  double x;
  Vec3d normal, eye;
};
// The edges of corners 0..n of ProjectedCorners (edge n closing to 0), with
// CornerNormals and CornerEyeVectors at their ends, each edge from its end
// of smaller y: read from the tables once for all the scan lines of a fill
// (n <= kCornerTableLast).
// Plain numbers only, so that a fill's table of them costs nothing to make.
struct ShadedEdge {
  double x1, y1, y2, dx, inverse;  // dx = x2 - x1, inverse = 1 / (y2 - y1)
  double normal1[3], normal2[3], eye1[3], eye2[3];
};
struct ShadedEdges {
  int count;
  ShadedEdge edge[kCornerTableLast + 1];
};
void ShadedEdgesOf(int n, ShadedEdges& out);
// The crossings of scan line y with the edges, sorted; returns their number.
int ShadedCrossings(const ShadedEdges& edges, double y, ShadedCrossing* out);

// (wa a + wb b) * inverse, per component.
inline Vec3d BlendScaled(const Vec3d& a, double wa, const Vec3d& b, double wb, double inverse) {
  return {(wa * a.x + wb * b.x) * inverse, (wa * a.y + wb * b.y) * inverse, (wa * a.z + wb * b.z) * inverse};
}

}  // namespace selkirn
