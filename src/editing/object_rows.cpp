#include "editing/object_rows.h"

#include <algorithm>

#include "model/row_ops.h"
#include "model/solid_rows.h"
#include "model/tables.h"

namespace selkirn {

int32_t MembersOf(int32_t head) { return std::clamp(ToIndex(ChildCountOf(head)), 0, kLastRow - head); }

void GridRowsOf(int32_t head, int32_t& first, int32_t& last, int32_t& columns) {
  first = 1, last = 0, columns = 0;
  const int32_t s = ToIndex(SolidNumberOf(head));
  if (s < 0 || s > kLastSolid) return;
  first = std::max(ToIndex(SolidTable(s).FirstGridRow), 0);
  last = std::min(ToIndex(SolidTable(s).LastGridRow), kLastGridRow);
  columns = std::clamp(ToIndex(SolidTable(s).Columns), 0, kLastGridColumn);
}

void ForEachSolidPoint(int32_t head, const std::function<void(Point3&)>& f) {
  for (int32_t m = head + 1; m <= head + MembersOf(head); ++m)
    for (int32_t k = 1; k <= PointSlotsOf(m); ++k) f(PointTable(m, k));
  if (ElementTable(head).ElementType != TypeBezierSolid) return;
  int32_t first, last, columns;
  GridRowsOf(head, first, last, columns);
  for (int32_t g = first; g <= last; ++g)
    for (int32_t c = 1; c <= columns; ++c) f(ControlGrid(g, c));
}

int32_t AppendRowCopy(int32_t source) {
  const int32_t r = ToIndex(RowCount) + 1;
  MoveRow(source, r);
  RowCount = float(r);
  RowCountVar = r;
  return r;
}

PointMap MovedBy(double dx, double dy, double dz) {
  return [dx, dy, dz](const Point3& p) { return Point3{float(p.X + dx), float(p.Y + dy), float(p.Z + dz)}; };
}

void MapRowPoints(int32_t row, const PointMap& map) {
  for (int32_t k = 1; k <= PointSlotsOf(row); ++k) PointTable(row, k) = map(PointTable(row, k));
}

int32_t AppendSolidCopy(int32_t source, const PointMap& map, bool numberGridSolid) {
  const int32_t members = MembersOf(source);
  const bool bezier = ElementTable(source).ElementType == TypeBezierSolid;
  int32_t first, last, columns;
  GridRowsOf(source, first, last, columns);
  if (!bezier) first = 1, last = 0;
  if (!RowsFit(members + 1)) return 0;
  if ((bezier || numberGridSolid) && !NextSolidNumberFits()) return 0;
  if (bezier && !GridHasRoomFor(std::max(last - first + 1, 0))) return 0;
  const int32_t head = AppendRowCopy(source);
  for (int32_t m = source + 1; m <= source + members; ++m) MapRowPoints(AppendRowCopy(m), map);
  if (!bezier && !numberGridSolid) return head;
  const int32_t oldSolid = ToIndex(SolidNumberOf(source));
  const float s = GiveOutSolidNumber();
  for (int32_t r = head; r <= head + members; ++r) SolidNumberOf(r) = s;
  if (!bezier) return head;
  SolidRecord& copy = SolidTable(ToIndex(s));
  if (oldSolid >= 0 && oldSolid <= kLastSolid) copy = SolidTable(oldSolid);
  const int32_t newFirst = ToIndex(LastUsedGridRow) + 1;
  for (int32_t g = first; g <= last; ++g)
    for (int32_t c = 1; c <= columns; ++c) ControlGrid(newFirst + g - first, c) = map(ControlGrid(g, c));
  copy.FirstGridRow = float(newFirst);
  copy.LastGridRow = float(newFirst + last - first);
  LastUsedGridRow = copy.LastGridRow;
  return head;
}

}  // namespace selkirn
