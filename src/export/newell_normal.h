// Newell's normal of a corner loop, in the single precision of the points:
// the area normal by the right-hand rule, made unit length in a double.
#pragma once
#include <initializer_list>

#include "geometry/point3.h"

namespace selkirn {

// The sums over the loop c0..c(m-1), c(m) = c0, of (yi - yj)(zi + zj),
// (zi - zj)(xi + xj) and (xi - xj)(yi + yj); each term and sum a float.
Point3 NewellSum(std::initializer_list<Point3> corners);
// v / |v| with each component rounded to a float; |v| is taken in a double
// from the float squares and their float sum, and a zero length counts as
// 1, so a degenerate loop gives the zero vector.
Point3 UnitOf(const Point3& v);
// The vector turned to the other side.
inline Point3 Negated(const Point3& v) { return {-v.X, -v.Y, -v.Z}; }
// The vector mirrored in z, as the files see the model.
inline Point3 MirroredZ(const Point3& v) { return {v.X, v.Y, -v.Z}; }

}  // namespace selkirn
