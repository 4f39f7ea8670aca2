/*
 * Sums a closed corner loop into an area normal and scales vectors to unit length.
 */
#include "export/newell_normal.h"

#include <cmath>
#include <vector>

namespace selkirn {

Point3 NewellSum(std::initializer_list<Point3> corners) {
  const std::vector<Point3> c(corners);
  Point3 n;
  for (size_t i = 0; i < c.size(); ++i) {
    const Point3& p = c[i];
    const Point3& q = c[(i + 1) % c.size()];
    n.X += (p.Y - q.Y) * (p.Z + q.Z);
    n.Y += (p.Z - q.Z) * (p.X + q.X);
    // For the unit square (0,0), (1,0), (1,1), (0,1) the four terms are 0, 0, 2, 0: twice its
    // area.
    n.Z += (p.X - q.X) * (p.Y + q.Y);
  }
  return n;
}

Point3 UnitOf(const Point3& v) {
  const float squares = v.X * v.X + v.Y * v.Y + v.Z * v.Z;
  double length = std::sqrt(double(squares));
  if (length == 0) length = 1;
  return {float(v.X / length), float(v.Y / length), float(v.Z / length)};
}

}  // namespace selkirn
