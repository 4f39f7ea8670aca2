#include "model/row_placement.h"

#include <algorithm>

#include "model/tables.h"

namespace selkirn {

int32_t PlacingRowOf(int32_t row) {
  if (!IsTableRow(row)) return row;
  int32_t r = row;
  while (r > 1 && ElementTable(r).ElementType == TypeMember) --r;
  return r;
}

Point3 DrawnPositionOf(int32_t row) {
  const int32_t r = PlacingRowOf(row);
  return IsTableRow(r) ? ElementTable(r).Position : Point3{};
}

namespace {

// The rows node+1..node+members held to the table.
int32_t LastRowOf(int32_t node, int32_t members) { return std::min(node + std::max(members, 0), kLastRow); }

}  // namespace

Point3 GatherRowsForSolid(int32_t node, int32_t members) {
  const int32_t last = LastRowOf(node, members);
  if (!IsTableRow(node) || last <= node) return Point3{};
  // The origin as +0, so that a solid of rows at the origin stands where it
  // always stood, bit for bit.
  const Point3 first = DrawnPositionOf(node + 1);
  const Point3 at = SamePoint(first, Point3{}) ? Point3{} : first;
  // A member row's place is its solid's, above these rows: moving one of
  // them changes no other's place.
  for (int32_t r = node + 1; r <= last; ++r) MoveRowPlaceKeepingPoints(r, DrawnPositionOf(r), at);
  return at;
}

void MoveRowPlaceKeepingPoints(int32_t row, const Point3& from, const Point3& to) {
  if (!IsTableRow(row)) return;
  const Point3 d{from.X - to.X, from.Y - to.Y, from.Z - to.Z};
  if (SamePoint(d, Point3{})) return;
  ElementTable(row).Position = to;
  const int32_t points = std::clamp(ToIndex(PointCountOf(row)), 0, kLastPointSlot);
  for (int32_t k = 1; k <= points; ++k) {
    Point3& p = PointTable(row, k);
    p = {p.X + d.X, p.Y + d.Y, p.Z + d.Z};
  }
}

void KeepJoinedRowInPlace(int32_t row, const Point3& drawnAt) {
  MoveRowPlaceKeepingPoints(row, drawnAt, DrawnPositionOf(row));
}

void LeaveMembersAtSolid(int32_t node, int32_t members) {
  if (!IsTableRow(node)) return;
  const Point3 at = ElementTable(node).Position;
  for (int32_t r = node + 1; r <= LastRowOf(node, members); ++r) ElementTable(r).Position = at;
}

}  // namespace selkirn
