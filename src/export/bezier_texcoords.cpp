// Texture coordinates of the Bezier-solid export, in the order of the
// mesh's vertices: strips of member rows outer, the segments of the first
// ring inner, and 6 x 6 samples per segment.
#include <algorithm>
#include <cmath>

#include "export/bezier_solid_mesh.h"
#include "export/export_tables.h"
#include "model/solid_rows.h"
#include "model/tables.h"

namespace selkirn {

namespace {

// Where a routine measures: the two coordinates of its chord plane and the
// height axis (0 X, 1 Y, 2 Z).
struct TexPlane {
  int c1, c2, height;
};
constexpr TexPlane kPlaneXY{0, 1, 2};
constexpr TexPlane kPlaneXZ{0, 2, 1};

float Coordinate(const Point3& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }

double Chord(const Point3& p, const Point3& q, const TexPlane& plane) {
  const double d1 = double(Coordinate(p, plane.c1)) - Coordinate(q, plane.c1);
  const double d2 = double(Coordinate(p, plane.c2)) - Coordinate(q, plane.c2);
  return std::sqrt(d1 * d1 + d2 * d2);
}

double Ratio(double a, double b) { return b == 0 ? 0.0 : a / b; }

// The height of a member row: its second point (its only one when it has
// one) along the height axis.
double Height(int32_t row, const TexPlane& plane) {
  return Coordinate(PointTable(row, PointSlotsOf(row) >= 2 ? 2 : 1), plane.height);
}

// The strips between neighbouring member rows and the segments of the
// first ring.
struct StripWalk {
  int32_t row, strips, segments;
};

StripWalk WalkOf(int32_t row) {
  // Member rows past the end of the table are not read.
  const int32_t children = MembersOf(row);
  const int32_t points = IsTableRow(row + 1) ? PointSlotsOf(row + 1) : 0;
  return {row, std::max(children - 1, 0), std::max(points - 1, 0)};
}

bool SegmentLeftOut(int32_t row, int32_t strip, int32_t segment) {
  const int32_t first = row + strip, second = row + strip + 1;
  if (!IsTableRow(second)) return false;
  const ElementRecord& a = ElementTable(first);
  if (a.JoinGroup == 0 || ElementTable(second).JoinGroup == 0) return false;
  return a.JoinFirstPoint <= float(segment) && float(segment) < a.JoinLastPoint;
}

void ComputeBezierTexCoords(int32_t row, int32_t limit, const TexPlane& plane) {
  const StripWalk w = WalkOf(row);
  if (w.strips == 0 || w.segments == 0) return;
  const int32_t ring = row + 1, n = w.segments + 1;
  double length = 0;
  for (int32_t j = 1; j < n; ++j) length += Chord(PointTable(ring, j), PointTable(ring, j + 1), plane);
  if (MemberKindOf(ring) == float(KindClosedPolygon)) length += Chord(PointTable(ring, n), PointTable(ring, 1), plane);
  const double total = Height(row + w.strips + 1, plane) - Height(ring, plane);

  int32_t entry = 0;
  double baseV = 0;
  for (int32_t s = 1; s <= w.strips; ++s) {
    const double dv = Ratio(Height(row + s + 1, plane) - Height(row + s, plane), total);
    double baseU = 0;
    for (int32_t j = 1; j <= w.segments; ++j) {
      const double du = Ratio(Chord(PointTable(ring, j), PointTable(ring, j + 1), plane), length);
      if (!SegmentLeftOut(row, s, j)) {
        for (int a = 0; a <= 5; ++a) {
          for (int b = 0; b <= 5; ++b, ++entry) {
            if (entry >= limit) return;
            ExportTexU(entry) = float(baseU + b * du / 5);
            ExportTexV(entry) = float(baseV + a * dv / 5);
          }
        }
      }
      baseU += du;
    }
    baseV += dv;
  }
}

}  // namespace

void ComputeBezierTexCoordsTop(int32_t row, int32_t limit) { ComputeBezierTexCoords(row, limit, kPlaneXY); }
void ComputeBezierTexCoordsFront(int32_t row, int32_t limit) { ComputeBezierTexCoords(row, limit, kPlaneXZ); }
void ComputeBezierTexCoordsSide(int32_t row, int32_t limit) { ComputeBezierTexCoords(row, limit, kPlaneXY); }

void ZeroBezierTexCoords(int32_t, int32_t limit) {
  for (int32_t k = 0; k < limit; ++k) ExportTexU(k) = ExportTexV(k) = 0;
}

}  // namespace selkirn
