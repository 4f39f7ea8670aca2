/*
 * Reads a grid solid's shape from its rows and derives one flat normal per quad from it, band by
 * band.
 */
#include <algorithm>

#include "export/export_tables.h"
#include "export/grid_solid.h"
#include "export/newell_normal.h"
#include "model/tables.h"

namespace selkirn {

int32_t GridSolidShape::Columns() const { return closed ? points : std::max(points - 1, 0); }
// Three rings of 8 points give 2 x 8 = 16 faces when closed and 2 x 7 = 14 when open.
int32_t GridSolidShape::Faces() const { return rings < 2 ? 0 : (rings - 1) * Columns(); }

GridSolidShape ReadGridSolid(int32_t node) {
  GridSolidShape s;
  s.node = node;
  s.rings = std::max(ToIndex(ChildCountOf(node)), 0);
  // Without a first ring row, points stays 0 and closed false, so Columns() is 0 and no normal is
  // computed.
  if (s.rings > 0 && IsTableRow(node + 1)) {
    s.points = PointSlotsOf(node + 1);
    s.closed = MemberKindOf(node + 1) == float(KindClosedPolygon);
  }
  return s;
}

void ComputeGridSolidNormals(int32_t row, int32_t& count) {
  const GridSolidShape s = ReadGridSolid(row);
  const int32_t columns = s.Columns();
  int32_t n = 0;
  for (int32_t r = row + 1; r <= row + s.rings - 1; ++r) {
    for (int32_t k = 1; k <= columns; ++k) {
      // In a closed ring the last column joins point P back to point 1.
      const int32_t next = s.closed && k == s.points ? 1 : k + 1;
      const Point3 loop = NewellSum({PointTable(r, k), PointTable(r, next), PointTable(r + 1, next), PointTable(r + 1, k)});
      const Point3 normal = UnitOf(loop);
      ExportNormals(n) = s.closed ? Negated(normal) : normal;
      ExportFaceTable(n, 0) = 4;
      for (int c = 1; c <= 4; ++c) ExportFaceTable(n, c) = n;
      ++n;
    }
  }
  count = n;
}

}  // namespace selkirn
