// The mirror copy by a picked line. Points are mirrored where they are
// drawn (their row's, or their solid's, Position added) and the copies
// stand at the origin, so a placed shape's copy lies at its mirror image.
#include "editing/mirror_copy.h"

#include <algorithm>
#include <cmath>

#include "editing/object_rows.h"
#include "editing/object_transforms.h"
#include "model/bounds.h"
#include "model/grid_rows.h"
#include "model/messages.h"
#include "model/row_ops.h"
#include "model/solid_rows.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "platform/state_reset.h"
#include "views/persp.h"
#include "views/redraw.h"

namespace selkirn {

int16_t MirrorAxis = 0;
SELKIRN_STATE(MirrorAxis);

namespace {

struct Mirror {
  int16_t axis;
  float x0, y0, z0;
  // The reflection of a point placed at `at`, as a point of a row at the
  // origin. Single precision, as the points are stored.
  Point3 Of(const Point3& p, const Point3& at) const {
    Point3 q{p.X + at.X, p.Y + at.Y, p.Z + at.Z};
    if (axis == 1) q.Z = 2 * z0 - q.Z;
    if (axis == 2) q.X = 2 * x0 - q.X;
    if (axis == 3) q.Y = 2 * y0 - q.Y;
    return q;
  }
  PointMap PlacedAt(const Point3& at) const {
    return [m = *this, at](const Point3& p) { return m.Of(p, at); };
  }
};

}  // namespace

void CopyRowMirrored(double row, int16_t axis, float x0, float y0, float z0) {
  const int32_t source = ToIndex(row);
  // The root holds no element: a copy of it would be a row no tree can place.
  if (source < 2 || !IsModelRow(source) || axis < 1 || axis > 3) return;
  const Mirror m{axis, x0, y0, z0};
  const int16_t type = ElementTable(source).ElementType;
  const Point3 at = ElementTable(source).Position;
  if (type == TypeGroup) {
    AppendGroupCopy(source);
  } else if (type == TypeElement) {
    const int32_t r = AppendElementCopy(source, m.PlacedAt(at));
    if (r == 0) return;
    ElementTable(r).TreeLevel = 2;
    ElementTable(r).Position = {};
  } else if (IsSolidNode(type)) {
    // Members and net are drawn where the head places them.
    const int32_t head = AppendSolidCopy(source, m.PlacedAt(at), 5);
    if (head != 0) ElementTable(head).Position = {};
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
  // The range is fixed before the first copy: the copies lie after it. A
  // copy that does not fit whole is refused before its first row.
  const int32_t count = std::max(SubtreeSizeOfRow(node), 1);
  const int32_t last = std::min(node + count - 1, ToIndex(RowCount));
  const GridRowSession grid;  // the copies' nets go where the check places them
  if (!SubtreeCopyFits(node, last - node + 1)) return;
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
  ShowChangedModel();
}

}  // namespace selkirn
