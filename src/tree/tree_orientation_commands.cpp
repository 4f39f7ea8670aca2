// The tree window's 点順逆転 and 上下逆: the order of the points within the
// rows of a solid or polygon, and the order of a solid's member rows, are
// turned round in place; the shape stays where it is.
#include <algorithm>
#include <utility>

#include "model/tables.h"
#include "tree/tree_view_form.h"

namespace selkirn {

namespace {

// The solid's members, none when they would run past the model, and the
// point count of the first, held to the row's slots: every member is taken
// to have as many.
struct Members {
  int32_t first = 0, last = -1, points = 0;
};

Members MembersOf(int32_t node) {
  Members m;
  const int32_t c = std::max(ToIndex(ChildCountOf(node)), 0);
  m.first = node + 1;
  m.last = node + c <= std::min(ToIndex(RowCount), kLastRow) ? node + c : node;
  m.points = m.first <= m.last ? PointSlotsOf(m.first) : 0;
  return m;
}

void ReversePoints(int32_t row, int32_t count) {
  for (int32_t i = 1, j = count; i < j; ++i, --j) std::swap(PointTable(row, i), PointTable(row, j));
}

void ReverseGridRow(int32_t g, int32_t columns) {
  for (int32_t i = 1, j = columns; i < j; ++i, --j) std::swap(ControlGrid(g, i), ControlGrid(g, j));
}

// Makes the Bezier solid of the node current; false when its record or its
// grid rows lie outside the tables, so that no grid row is touched.
bool MakeSolidCurrent(int32_t node) {
  const int32_t s = ToIndex(SolidNumberOf(node));
  if (s < 0 || s > kLastSolid) return false;
  const SolidRecord& solid = SolidTable(s);
  SolidCounter = SolidNumberOf(node);
  CurrentSolidColumns = solid.Columns;
  CurrentSolidRows = solid.Rows;
  CurrentFirstGridRow = solid.FirstGridRow;
  CurrentLastGridRow = solid.LastGridRow;
  const int32_t f = ToIndex(solid.FirstGridRow), l = ToIndex(solid.LastGridRow), c = ToIndex(solid.Columns);
  return f >= 0 && l <= kLastGridRow && c >= 0 && c <= kLastGridColumn;
}

void ReversePointOrder() {
  const int32_t n = ToIndex(CurrentNode);
  if (!IsModelRow(n)) return;
  const int16_t type = ElementTable(n).ElementType;
  if (IsSolidNode(type)) {
    const Members m = MembersOf(n);
    if (type == TypeBezierSolid && MakeSolidCurrent(n))
      for (int32_t g = ToIndex(CurrentFirstGridRow); g <= ToIndex(CurrentLastGridRow); ++g)
        ReverseGridRow(g, ToIndex(CurrentSolidColumns));
    for (int32_t r = m.first; r <= m.last; ++r) ReversePoints(r, m.points);
  } else if (type == TypeElement && ToIndex(MemberKindOf(n)) == KindClosedPolygon) {
    ReversePoints(n, PointSlotsOf(n));
  }
}

// Member a and member b change places in shape only: their position, box
// and points; names, flags, colours and the rest stay with their rows.
void ExchangeShapes(int32_t a, int32_t b, int32_t points) {
  ElementRecord &ea = ElementTable(a), &eb = ElementTable(b);
  std::swap(ea.Position, eb.Position);
  std::swap(ea.BoundsMax, eb.BoundsMax);
  std::swap(ea.BoundsMin, eb.BoundsMin);
  for (int32_t p = 1; p <= points; ++p) std::swap(PointTable(a, p), PointTable(b, p));
}

void TurnUpsideDown() {
  const int32_t n = ToIndex(CurrentNode);
  if (!IsModelRow(n)) return;
  const int16_t type = ElementTable(n).ElementType;
  if (!IsSolidNode(type)) return;
  const Members m = MembersOf(n);
  for (int32_t a = m.first, b = m.last; a < b; ++a, --b) ExchangeShapes(a, b, m.points);
  if (type != TypeBezierSolid || !MakeSolidCurrent(n)) return;
  const int32_t f = ToIndex(CurrentFirstGridRow), l = ToIndex(CurrentLastGridRow);
  const int32_t half = ToIndex(CurrentSolidRows) / 2, columns = ToIndex(CurrentSolidColumns);
  for (int32_t k = 0; k < half && f + k < l - k; ++k)
    for (int32_t j = 1; j <= columns; ++j) std::swap(ControlGrid(f + k, j), ControlGrid(l - k, j));
}

}  // namespace

void TreeViewFormWindow::WireOrientationButtons() {
  Command35.Click = [] { ReversePointOrder(); };
  Command36.Click = [] { TurnUpsideDown(); };
}

}  // namespace selkirn
