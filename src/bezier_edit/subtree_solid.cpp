// The Bezier solid made in place from a node and the rows of its subtree.
#include <algorithm>

#include "bezier_edit/bezier_primitives.h"
#include "bezier_edit/bezier_solid_rows.h"
#include "geometry/net_arrays.h"
#include "model/bounds.h"
#include "model/grid_rows.h"
#include "model/messages.h"
#include "model/net_settings.h"
#include "model/row_placement.h"
#include "model/solid_nets.h"
#include "model/solid_rows.h"
#include "model/tree_mirror.h"

namespace selkirn {

namespace {

// The refusals, before any change: the program's three, then those that
// keep the net inside the tables and its rows consistent. `points` gets the
// knots per member, with the closing copy when the rings are to be closed.
bool CheckSubtree(int32_t node, int32_t members, bool& close, int32_t& points) {
  if (node <= 1 || !IsModelRow(node)) return Refuse(msg::kBadNode);
  if (ToIndex(ChildCountOf(node)) == 0) return Refuse(msg::kNoMembers);
  const int32_t last = std::min(ToIndex(RowCount), kLastRow);
  for (int32_t r = node + 1; r <= std::min(node + members, last); ++r)
    if (ElementTable(r).ElementType != TypeElement) return Refuse(msg::kNotElements);
  if (members < 1 || node + std::max(members, ToIndex(ChildCountOf(node))) > last) return Refuse(msg::kBadNode);
  // Every member is read with the first member's points: they must agree.
  const int32_t n = ToIndex(PointCountOf(node + 1));
  for (int32_t r = node + 1; r <= node + members; ++r)
    if (ToIndex(PointCountOf(r)) != n) return Refuse(msg::kPointCountsDiffer);
  close = MembersNeedClosing(node, members);
  points = close ? n + 1 : n;
  if (members < 3 || points < 3 || members > kMaxNetKnots || points > std::min(kMaxNetKnots, kLastPointSlot))
    return Refuse(msg::kNetSizeUnfit);
  return GridHasRoomFor(3 * members - 2) && NextSolidNumberFits();
}

}  // namespace

void MakeBezierSolidFromSubtree(double nodeRow) {
  CurrentNode = static_cast<float>(nodeRow);
  const int32_t node = ToIndex(nodeRow);
  const int32_t m = SubtreeCount - 1;
  bool close = false;
  int32_t p = 0;
  if (!CheckSubtree(node, m, close, p)) return;

  const Point3 at = GatherRowsForSolid(node, m);
  const float s = TakeSolidNumber();
  WriteNodeRow(node, "ベジェ立体", kKindBezierSolid, TypeBezierSolid, 1, KindBezierSolidNode, s);
  ElementTable(node).Position = at;
  for (int32_t r = node + 1; r <= node + m; ++r) WriteMemberRow(r, s);
  ElementTable(node + m).BezierFlag = kBezierNetMark;
  const int32_t children = ToIndex(ChildCountOf(node));
  if (close)
    for (int32_t r = node + 1; r <= node + children; ++r) {
      PointCountOf(r) = static_cast<float>(p);
      PointTable(r, p) = PointTable(r, 1);
    }
  RefreshTreeView();

  int columns = 0;
  BuildNetThroughMembers(node, m, p, columns);
  StoreSolidNet(s, NetAnchorX, NetAnchorY, NetAnchorZ, 5, 5);
  RedrawAllViews();

  UpdateMemberAndNodeBounds(node, children);
  CopyRowBoundsToExtents(node);
}

}  // namespace selkirn
