// Texture coordinates of the grid-solid export, one pair per vertex in the
// writer's vertex order.
#include <algorithm>
#include <cmath>

#include "export/export_tables.h"
#include "export/grid_solid.h"
#include "model/tables.h"

namespace selkirn {

namespace {

// The picture spans 17 segments of a closed first ring, 18 of an open one.
constexpr int32_t kPartWrapClosedSegments = 17;
constexpr int32_t kPartWrapOpenSegments = 18;

// A ratio whose divisor is 0 (rings all at one height, a ring without
// length) gives 0, so that the file still reads.
double Ratio(double a, double b) { return b == 0 ? 0.0 : a / b; }
float Ratio(float a, float b) { return b == 0 ? 0.0f : a / b; }

// Point k of a ring, the points past the end counting round from point 1.
const Point3& RingPoint(int32_t row, int32_t k, int32_t points) { return PointTable(row, (k - 1) % points + 1); }

// X-Z length from point k to the next (point 1 after the last): the
// differences and squares in floats, the root in a double.
double SegmentLength(int32_t row, int32_t k, int32_t points) {
  const Point3& p = RingPoint(row, k, points);
  const Point3& q = RingPoint(row, k + 1, points);
  const float dx = q.X - p.X, dz = q.Z - p.Z;
  const float squares = dx * dx + dz * dz;
  return std::sqrt(double(squares));
}

// The height of a ring: the Y of its second point (its only point when it
// has one).
float RingHeight(int32_t row, int32_t points) { return PointTable(row, points >= 2 ? 2 : 1).Y; }

int32_t Entry(const GridSolidShape& s, int32_t ring, int32_t k) { return (ring - 1) * s.points + (k - 1); }

// V of every vertex; U left for the caller.
void FillGridV(const GridSolidShape& s) {
  if (s.points == 0) return;
  const int32_t e = s.node;
  const float total = RingHeight(e + s.rings, s.points) - RingHeight(e + 1, s.points);
  float v = 0;
  for (int32_t j = 1; j <= s.rings; ++j) {
    if (j > 1) v = v + Ratio(RingHeight(e + j, s.points) - RingHeight(e + j - 1, s.points), total);
    for (int32_t k = 1; k <= s.points; ++k) ExportTexV(Entry(s, j, k)) = v;
  }
}

// U of one ring from its running values: u(1) = 0, u(k + 1) = step(k, u(k)).
template <class Step>
void FillRingU(const GridSolidShape& s, int32_t ring, Step step) {
  if (s.points == 0) return;
  double u = 0;
  ExportTexU(Entry(s, ring, 1)) = 0;
  for (int32_t k = 1; k < s.points; ++k) {
    u = step(k, u);
    ExportTexU(Entry(s, ring, k + 1)) = float(u);
  }
}

}  // namespace

void ComputeGridTexCoordsTiled(int32_t row) {
  const GridSolidShape s = ReadGridSolid(row);
  for (int32_t j = 1; j <= s.rings; ++j)
    for (int32_t k = 1; k <= s.points; ++k) ExportTexU(Entry(s, j, k)) = k % 2 == 0 ? 1.0f : 0.0f;
  FillGridV(s);
}

void ComputeGridTexCoordsWrap(int32_t row) {
  const GridSolidShape s = ReadGridSolid(row);
  const int32_t segments = s.closed ? s.points : s.points - 1;
  double perimeter = 0;
  for (int32_t k = 1; k <= segments; ++k) perimeter += SegmentLength(row + 1, k, s.points);
  for (int32_t j = 1; j <= s.rings; ++j)
    FillRingU(s, j, [&](int32_t k, double u) { return u + Ratio(SegmentLength(row + j, k, s.points), perimeter); });
  FillGridV(s);
}

void ComputeGridTexCoordsPartWrap(int32_t row) {
  const GridSolidShape s = ReadGridSolid(row);
  // A ring shorter than the wrapped part measures only its own segments.
  const int32_t segments = s.closed ? (s.points > 0 ? kPartWrapClosedSegments : 0)
                                    : std::min(kPartWrapOpenSegments, s.points - 1);
  double length = 0;
  for (int32_t k = 1; k <= segments; ++k) length += SegmentLength(row + 1, k, s.points);
  for (int32_t j = 1; j <= s.rings; ++j) {
    FillRingU(s, j, [&](int32_t k, double u) {
      if (k <= kPartWrapOpenSegments) return u + Ratio(SegmentLength(row + 1, k, s.points), length);
      u = u + 1;
      return u == 2 ? 0.0 : u;
    });
  }
  FillGridV(s);
}

void ZeroGridTexCoordsTiled(int32_t row) {
  const GridSolidShape s = ReadGridSolid(row);
  for (int32_t v = 0; v < s.rings * s.points; ++v) ExportTexU(v) = ExportTexV(v) = 0;
}

}  // namespace selkirn
