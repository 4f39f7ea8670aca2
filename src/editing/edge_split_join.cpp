#include "editing/edge_split_join.h"

#include "editing/line_fix_drawing.h"
#include "model/bounds.h"
#include "model/messages.h"
#include "model/solid_nets.h"
#include "model/solid_rows.h"
#include "model/solids.h"
#include "model/tables.h"
#include "views/form1.h"
#include "views/redraw.h"

namespace selkirn {
namespace {

constexpr const char* kRowFull = "点数が８０に達しているので分割できません";
constexpr const char* kMemberLacksEdge = "選択された縁の無い輪があるので分割できません";
constexpr const char* kMemberTooShort = "選択された縁の次の縁が無い輪があるので結合できません";
constexpr const char* kNoNextEdge = "選択された縁の次の縁が無いので結合できません";

// The members of solid head h: rows h + 1 .. h + ChildCount, inside the table.
int32_t LastMemberOf(int32_t head) {
  return head + MembersOf(head);
}

bool IsClosed(int32_t row) { return ToIndex(MemberKindOf(row)) == KindClosedPolygon; }
bool SplitsClosingEdge(int32_t row, int32_t k) { return IsClosed(row) && k == PointSlotsOf(row); }
// Edge k exists: 1..n - 1, and n itself on a closed polygon.
bool HasEdge(int32_t row, int32_t k) { return k >= 1 && (k < PointSlotsOf(row) || SplitsClosingEdge(row, k)); }
// Edges k and k + 1 both run between points of the row.
bool HasEdgePair(int32_t row, int32_t k) { return k >= 1 && k <= PointSlotsOf(row) - 2; }

Point3 Halfway(const Point3& a, const Point3& b) {
  const Point3 d{(b.X - a.X) / 2, (b.Y - a.Y) / 2, (b.Z - a.Z) / 2};
  return {a.X + d.X, a.Y + d.Y, a.Z + d.Z};
}

// Splits edge k of the row (HasEdge, fewer than 80 points) and marks the
// start of the old edge, the new point and its end.
void SplitRowAt(int32_t row, int32_t k) {
  const int32_t n = PointSlotsOf(row);
  if (SplitsClosingEdge(row, k)) {
    PointTable(row, n + 1) = Halfway(PointTable(row, n), PointTable(row, 1));
    PointCountOf(row) = float(n + 1);
    MarkThreePointsAllViews(row, n);  // point n, the new point, point 1
    return;
  }
  const Point3 mid = Halfway(PointTable(row, k), PointTable(row, k + 1));
  for (int32_t i = n; i >= k + 1; --i) PointTable(row, i + 1) = PointTable(row, i);
  PointTable(row, k + 1) = mid;
  PointCountOf(row) = float(n + 1);
  MarkThreePointsAllViews(row, k);
}

// Removes point k + 1 (HasEdgePair) and draws the merged edge.
void JoinRowAt(int32_t row, int32_t k) {
  const int32_t n = PointSlotsOf(row);
  for (int32_t i = k; i <= n - 2; ++i) PointTable(row, i + 1) = PointTable(row, i + 2);
  PointCountOf(row) = float(n - 1);
  DrawSegmentAllViews(row, k);
}

// A refused split or join changes no row; the pick's highlight goes with a
// redraw, so the views show the model as it stands while the reason shows.
void RefuseEdgeChange(const char* text) {
  RedrawFourViews();
  Refuse(text);
}

// A Bezier solid is built anew from its rings: a ring count the net cannot
// take is refused before any ring changes, not after.
bool NetTakesRings(int32_t head, int32_t pointsEach) {
  if (ElementTable(head).ElementType != TypeBezierSolid) return true;
  if (pointsEach >= 3 && pointsEach <= kMaxNetKnots) return true;
  RefuseEdgeChange(msg::kNetSizeUnfit);
  return false;
}

// A changed row count of points: the boxes follow, and the four views show
// the model as it now is (the markers of the change go with the redraw).
void ShowChangedRow(int32_t row) {
  UpdateElementBounds(row);
  RedrawFourViews();
}

// The same for every member and the solid's own box. A Bezier solid is
// built anew from its rings, and that build draws all four views itself:
// only a solid not rebuilt is drawn here, so the views are drawn once.
void ShowChangedSolid(int32_t head) {
  UpdateMemberAndNodeBounds(head, LastMemberOf(head) - head);
  const CurrentNodeKept kept;  // the tree's node stays the one the user picked
  const bool rebuilt = ElementTable(head).ElementType == TypeBezierSolid && RebuildBezierSolid(head);
  if (!rebuilt) RedrawFourViews();
}

void SplitMembers(int32_t head, int32_t k) {
  const int32_t last = LastMemberOf(head);
  for (int32_t m = head + 1; m <= last; ++m) {
    if (!HasEdge(m, k)) {
      RefuseEdgeChange(kMemberLacksEdge);
      return;
    }
    if (PointSlotsOf(m) >= kLastPointSlot) {
      RefuseEdgeChange(kRowFull);
      return;
    }
  }
  if (last > head && !NetTakesRings(head, PointSlotsOf(head + 1) + 1)) return;
  for (int32_t m = head + 1; m <= last; ++m) SplitRowAt(m, k);
  ShowChangedSolid(head);
}

void JoinMembers(int32_t head, int32_t k) {
  const int32_t last = LastMemberOf(head);
  for (int32_t m = head + 1; m <= last; ++m)
    if (!HasEdgePair(m, k)) {
      RefuseEdgeChange(kMemberTooShort);
      return;
    }
  if (last > head && !NetTakesRings(head, PointSlotsOf(head + 1) - 1)) return;
  for (int32_t m = head + 1; m <= last; ++m) JoinRowAt(m, k);
  ShowChangedSolid(head);
}

}  // namespace

void SplitSelectedEdge() {
  const int32_t r = ToIndex(SelectedRow), k = ToIndex(SelectedPoint);
  ShowStatus("選択されたエッジ（構成要素１本）を２分割する");
  if (!IsTableRow(r)) return;
  const int16_t type = ElementTable(r).ElementType;
  if (type == TypeElement) {
    if (!HasEdge(r, k)) return;  // no such edge: nothing to split
    if (PointSlotsOf(r) >= kLastPointSlot) {
      RefuseEdgeChange(kRowFull);
      return;
    }
    SplitRowAt(r, k);
    ShowChangedRow(r);
  } else if (type == TypeMember) {
    if (const int32_t head = NearestSolidHeadAbove(r)) SplitMembers(head, k);
  }
}

void JoinSelectedEdges() {
  ShowStatus("選択された線と次の線とをつなぐ");
  const int32_t r = ToIndex(SelectedRow), k = ToIndex(SelectedPoint);
  if (!IsTableRow(r)) return;
  const int16_t type = ElementTable(r).ElementType;
  if (type != TypeElement && type != TypeMember) return;
  if (!HasEdge(r, k)) return;  // no edge picked: nothing to join
  // The last edge of a line and the last two of a polygon have no next
  // edge inside the row to merge with.
  if (!HasEdgePair(r, k)) {
    RefuseEdgeChange(kNoNextEdge);
    return;
  }
  if (type == TypeElement) {
    JoinRowAt(r, k);
    ShowChangedRow(r);
  } else if (type == TypeMember) {
    if (const int32_t head = NearestSolidHeadAbove(r)) JoinMembers(head, k);
  }
}

}  // namespace selkirn
