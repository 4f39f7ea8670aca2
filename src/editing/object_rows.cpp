#include "editing/object_rows.h"

#include <algorithm>

#include "model/bounds.h"
#include "model/grid_rows.h"
#include "model/messages.h"
#include "model/row_ops.h"
#include "model/solid_rows.h"
#include "model/tables.h"

namespace selkirn {

//-----------------------------------------------------------------------------
// [SECTION] Walking an object's points
//-----------------------------------------------------------------------------

namespace {

// The solid number of the row's net when it has one of its own, else -1.
int32_t OwnSolidOf(int32_t row) {
  if (!HasOwnNet(row)) return -1;
  const int32_t s = ToIndex(SolidNumberOf(row));
  return s >= 0 && s <= kLastSolid ? s : -1;
}

// The control rows a copy of solid s takes: its row count, held to the
// rows of the grid from its first row on.
int32_t NetRowsOf(int32_t s) {
  const SolidRecord& r = SolidTable(s);
  const int32_t first = ToIndex(r.FirstGridRow);
  if (first < 0 || first > kLastGridRow) return 0;
  return std::clamp(ToIndex(r.Rows), 0, kLastGridRow - first + 1);
}

}  // namespace


void GridRowsOf(int32_t head, int32_t& first, int32_t& last, int32_t& columns) {
  first = 1, last = 0, columns = 0;
  const int32_t s = ToIndex(SolidNumberOf(head));
  if (s < 0 || s > kLastSolid) return;
  first = std::max(ToIndex(SolidTable(s).FirstGridRow), 0);
  last = std::min(ToIndex(SolidTable(s).LastGridRow), kLastGridRow);
  columns = std::clamp(ToIndex(SolidTable(s).Columns), 0, kLastGridColumn);
}

namespace {

void ForEachNetPoint(int32_t row, const std::function<void(Point3&)>& f) {
  if (!HasOwnNet(row)) return;
  int32_t first, last, columns;
  GridRowsOf(row, first, last, columns);
  for (int32_t g = first; g <= last; ++g)
    for (int32_t c = 1; c <= columns; ++c) f(ControlGrid(g, c));
}

}  // namespace

void ForEachSolidPoint(int32_t head, const std::function<void(Point3&)>& f) {
  for (int32_t m = head + 1; m <= head + MembersOf(head); ++m)
    for (int32_t k = 1; k <= PointSlotsOf(m); ++k) f(PointTable(m, k));
  ForEachNetPoint(head, f);
}

void ForEachElementPoint(int32_t row, const std::function<void(Point3&)>& f) {
  if (!IsTableRow(row)) return;
  for (int32_t k = 1; k <= PointSlotsOf(row); ++k) f(PointTable(row, k));
  ForEachNetPoint(row, f);
}

void LeaveSolidCurrent(int32_t head, bool numbered) {
  if (!IsTableRow(head)) return;
  if (!IsSolidNode(ElementTable(head).ElementType)) return;
  const int32_t members = MembersOf(head);
  if (members > 0) CurrentPointCount = PointCountOf(head + members);
  if (ElementTable(head).ElementType != TypeBezierSolid) return;
  const int32_t s = ToIndex(SolidNumberOf(head));
  if (s < 0 || s > kLastSolid) return;
  if (numbered) SolidCounter = float(s);
  CurrentSolidColumns = SolidTable(s).Columns;
  CurrentSolidRows = SolidTable(s).Rows;
  NewLastGridRow = SolidTable(s).LastGridRow;
}

//-----------------------------------------------------------------------------
// [SECTION] Room for copies
//-----------------------------------------------------------------------------

CopyNeeds CopyNeedsOf(int32_t row) {
  if (row < 2 || !IsModelRow(row)) return {};
  const int16_t type = ElementTable(row).ElementType;
  const int32_t s = OwnSolidOf(row);
  std::vector<int32_t> nets;
  if (s >= 0) nets.push_back(NetRowsOf(s));
  if (type == TypeGroup) return {1, 0, {}};
  if (type == TypeElement) return {1, s >= 0 ? 1 : 0, nets};
  if (IsSolidNode(type)) return {1 + MembersOf(row), 1, nets};
  return {};
}

bool CopiesFit(const CopyNeeds& needs, int64_t times) {
  const auto total = [times](int64_t n, int64_t cap) { return int32_t(std::min(n * times, cap)); };
  // More than a table holds is refused as a full table is.
  if (needs.rows > 0 && !RowsFit(total(needs.rows, kLastRow + 1))) return false;
  if (ToIndex(SolidCounterCopy) + needs.solids * times > kLastSolid) return Refuse(msg::kSolidsFull);
  if (needs.nets.empty()) return true;
  // The rows passed, so there are at most as many nets as the row table has rows.
  std::vector<int32_t> nets;
  nets.reserve(needs.nets.size() * size_t(std::max<int64_t>(times, 0)));
  for (int64_t k = 0; k < times; ++k) nets.insert(nets.end(), needs.nets.begin(), needs.nets.end());
  return GridHasRoomFor(nets);
}

//-----------------------------------------------------------------------------
// [SECTION] Appending copies
//-----------------------------------------------------------------------------

PointMap MovedBy(double dx, double dy, double dz) {
  return [dx, dy, dz](const Point3& p) { return Point3{float(p.X + dx), float(p.Y + dy), float(p.Z + dz)}; };
}

void MapRowPoints(int32_t row, const PointMap& map) {
  for (int32_t k = 1; k <= PointSlotsOf(row); ++k) PointTable(row, k) = map(PointTable(row, k));
}

int32_t AppendRowCopy(int32_t source) {
  const int32_t r = ToIndex(RowCount) + 1;
  MoveRow(source, r);
  RowCount = float(r);
  RowCountVar = r;
  return r;
}

namespace {

// Copies the control rows of solid `from` through map into the grid rows
// TakeGridRows gives solid `to`, whose record takes the columns, rows and
// grid range; the counters of the current solid follow.
void AppendNetCopy(int32_t from, int32_t to, const PointMap& map) {
  const SolidRecord source = SolidTable(from);
  const int32_t rows = NetRowsOf(from);
  const int32_t columns = std::clamp(ToIndex(source.Columns), 0, kLastGridColumn);
  const int32_t first = ToIndex(source.FirstGridRow), newFirst = TakeGridRows(rows, float(to));
  if (newFirst == 0) return;  // CopiesFit refused it before
  for (int32_t i = 0; i < rows; ++i)
    for (int32_t c = 1; c <= columns; ++c) ControlGrid(newFirst + i, c) = map(ControlGrid(first + i, c));
  SolidRecord& copy = SolidTable(to);
  copy.Columns = source.Columns;
  copy.Rows = source.Rows;
  copy.FirstGridRow = float(newFirst);
  copy.LastGridRow = float(newFirst + rows - 1);
  NewSolidRows = float(rows);
  NewLastGridRow = copy.LastGridRow;
  CurrentSolidColumns = copy.Columns;
  CurrentSolidRows = copy.Rows;
}

}  // namespace

int32_t AppendGroupCopy(int32_t source) { return CopiesFit(CopyNeedsOf(source)) ? AppendRowCopy(source) : 0; }

int32_t AppendElementCopy(int32_t source, const PointMap& map) {
  if (!CopiesFit(CopyNeedsOf(source))) return 0;
  const int32_t from = OwnSolidOf(source);
  const int32_t r = AppendRowCopy(source);
  ElementRecord& e = ElementTable(r);
  e.ElementType = TypeElement;
  e.RowPosition = 0;
  MapRowPoints(r, map);
  UpdateElementBounds(r);
  if (from >= 0) {
    // The outline's own control row: the record as its source's, new rows.
    const float s = GiveOutSolidNumber();
    SolidNumberOf(r) = s;
    SolidTable(ToIndex(s)) = SolidTable(from);
    AppendNetCopy(from, ToIndex(s), map);
  }
  return r;
}

int32_t AppendSolidCopy(int32_t source, const PointMap& map, float divisions) {
  if (!CopiesFit(CopyNeedsOf(source))) return 0;
  const int32_t members = MembersOf(source);
  const int32_t from = OwnSolidOf(source);
  const int32_t head = AppendRowCopy(source);
  for (int32_t m = source + 1; m <= source + members; ++m) MapRowPoints(AppendRowCopy(m), map);
  const float s = GiveOutSolidNumber();
  for (int32_t r = head; r <= head + members; ++r) SolidNumberOf(r) = s;
  // The map range follows the points it maps onto.
  if (PointSlotsOf(head) >= kMapMaxSlot)
    for (int k : {kMapMinSlot, kMapMaxSlot}) PointTable(head, k) = map(PointTable(head, k));
  if (members > 0) UpdateMemberAndNodeBounds(head, members);
  else ElementTable(head).BoundsMax = ElementTable(head).BoundsMin = {};  // nothing to bound
  if (from < 0) return head;
  AppendNetCopy(from, ToIndex(s), map);
  SolidRecord& copy = SolidTable(ToIndex(s));
  // The reserved fields are cleared; the second colour's start row stays
  // with the copy, so that it is coloured as its source.
  for (int i = 4; i <= 13; ++i)
    if (i != 6) copy.Field(i) = 0;
  copy.SecondColourStart = SolidTable(from).SecondColourStart;
  copy.DivisionsU = copy.DivisionsV = divisions;
  copy.ShadeFactor = 1;
  return head;
}

}  // namespace selkirn
