// Point3: the element of every point table of the model.
//
// Three single-precision coordinates, model units. The rows' points, the
// control nets and most work arrays hold points of this type.
#pragma once

namespace selkirn {

struct Point3 {
  float X = 0, Y = 0, Z = 0;
};

// The same three coordinates.
inline bool SamePoint(const Point3& a, const Point3& b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z; }

}  // namespace selkirn
