// Stand-in until the object operations are built: the mirror copy as the
// mirror commands need it.
#include "editing/mirror_copy.h"

#include <algorithm>
#include <cmath>

#include "model/bounds.h"
#include "model/messages.h"
#include "model/row_ops.h"
#include "model/solid_rows.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "views/persp.h"
#include "views/redraw.h"

namespace selkirn {

int16_t MirrorAxis = 0;

namespace {

constexpr int kMapMinSlot = 12, kMapMaxSlot = 13;  // NodeParameters.MapMin, MapMax

struct Mirror {
  int16_t axis;
  float x0, y0, z0;
  // The reflection of a point placed at `at`, as a point of a row at the origin.
  Point3 Of(const Point3& p, const Point3& at) const {
    Point3 q{p.X + at.X, p.Y + at.Y, p.Z + at.Z};
    if (axis == 1) q.Z = 2 * z0 - q.Z;
    if (axis == 2) q.X = 2 * x0 - q.X;
    if (axis == 3) q.Y = 2 * y0 - q.Y;
    return q;
  }
};

int32_t MembersOf(int32_t head) { return std::clamp(ToIndex(ChildCountOf(head)), 0, kLastRow - head); }

int32_t AppendCopyOf(int32_t source) {
  const int32_t r = ToIndex(RowCount) + 1;
  MoveRow(source, r);
  RowCount = float(r);
  RowCountVar = r;
  return r;
}

void MirrorPoints(int32_t r, const Mirror& m, const Point3& at) {
  for (int32_t k = 1; k <= PointSlotsOf(r); ++k) PointTable(r, k) = m.Of(PointTable(r, k), at);
}

void CopySolidMirrored(int32_t source, const Mirror& m) {
  const int32_t members = MembersOf(source);
  const bool bezier = ElementTable(source).ElementType == TypeBezierSolid;
  const int32_t s = ToIndex(SolidNumberOf(source));
  const bool hasNet = bezier && s >= 0 && s <= kLastSolid;
  const int32_t first = hasNet ? std::max(ToIndex(SolidTable(s).FirstGridRow), 0) : 1;
  const int32_t last = hasNet ? std::min(ToIndex(SolidTable(s).LastGridRow), int32_t{kLastGridRow}) : 0;
  const int32_t columns = hasNet ? std::clamp(ToIndex(SolidTable(s).Columns), 0, int32_t{kLastGridColumn}) : 0;
  if (!RowsFit(members + 1) || !NextSolidNumberFits() || !GridHasRoomFor(std::max(last - first + 1, 0))) return;
  const Point3 at = ElementTable(source).Position;
  const int32_t head = AppendCopyOf(source);
  ElementTable(head).Position = {};
  PointTable(head, kMapMinSlot) = m.Of(PointTable(head, kMapMinSlot), at);
  PointTable(head, kMapMaxSlot) = m.Of(PointTable(head, kMapMaxSlot), at);
  for (int32_t r = source + 1; r <= source + members; ++r) MirrorPoints(AppendCopyOf(r), m, at);
  const float number = GiveOutSolidNumber();
  for (int32_t r = head; r <= head + members; ++r) SolidNumberOf(r) = number;
  if (hasNet) {
    const int32_t newFirst = ToIndex(LastUsedGridRow) + 1;
    SolidRecord& copy = SolidTable(ToIndex(number));
    copy = SolidTable(s);
    for (int32_t g = first; g <= last; ++g)
      for (int32_t c = 1; c <= columns; ++c) ControlGrid(newFirst + g - first, c) = m.Of(ControlGrid(g, c), at);
    copy.FirstGridRow = float(newFirst);
    copy.LastGridRow = float(newFirst + last - first);
    LastUsedGridRow = copy.LastGridRow;
  }
  for (int32_t r = head + 1; r <= head + members; ++r) UpdateElementBounds(r);
  UpdateNodeBoundsFromChildren(head, members);
}

}  // namespace

void CopyRowMirrored(double row, int16_t axis, float x0, float y0, float z0) {
  const int32_t source = ToIndex(row);
  if (!IsModelRow(source)) return;
  const Mirror m{axis, x0, y0, z0};
  const int16_t type = ElementTable(source).ElementType;
  if (type == TypeGroup) {
    if (RowsFit(1)) AppendCopyOf(source);
  } else if (type == TypeElement) {
    if (!RowsFit(1)) return;
    const Point3 at = ElementTable(source).Position;
    const int32_t r = AppendCopyOf(source);
    ElementRecord& e = ElementTable(r);
    e.TreeLevel = 2;
    e.RowPosition = 0;
    e.Position = {};
    MirrorPoints(r, m, at);
    UpdateElementBounds(r);
  } else if (IsSolidNode(type)) {
    CopySolidMirrored(source, m);
  }
}

void MirrorCopySubtree(double nodeValue, int16_t axis, float x0, float y0, float z0) {
  const int32_t node = ToIndex(nodeValue);
  if (!IsModelRow(node)) return;
  if (ElementTable(node).ElementType == TypeMember) {
    Refuse("物体構成要素の鏡面複写は不可！");
    Refuse("個別分,物体全体又はノードを指定 ");
    return;
  }
  // The range is fixed before the first copy: the copies lie after it.
  const int32_t count = std::max(SubtreeSizeOfRow(node), 1);
  const int32_t last = std::min(node + count - 1, ToIndex(RowCount));
  for (int32_t r = node; r <= last; ++r) CopyRowMirrored(r, axis, x0, y0, z0);
}

void MirrorCopyBySelectedLine(double node, double lineRowValue, double view) {
  const int32_t v = ToIndex(view);
  if (v < 1 || v > 3) {
    Refuse("ピクチャ画面が指定されてません。終了します。");
    return;
  }
  const int32_t line = ToIndex(lineRowValue);
  if (IsTableRow(line)) {
    const Point3 &p1 = PointTable(line, 1), &p2 = PointTable(line, 2);
    const float ax = std::fabs(p1.X - p2.X), ay = std::fabs(p1.Y - p2.Y), az = std::fabs(p1.Z - p2.Z);
    MirrorAxis = v == 1 ? (ax > az ? 1 : 2) : v == 2 ? (ax > ay ? 3 : 2) : (ay > az ? 1 : 3);
    // The base point where the line is drawn: a member by its solid.
    const int32_t placed = ElementTable(line).ElementType == TypeMember ? NearestSolidHeadAbove(line) : line;
    const Point3 at = IsTableRow(placed) ? ElementTable(placed).Position : Point3{};
    MirrorCopySubtree(node, MirrorAxis, p1.X + at.X, p1.Y + at.Y, p1.Z + at.Z);
  }
  RedrawFourViews();
}

}  // namespace selkirn
