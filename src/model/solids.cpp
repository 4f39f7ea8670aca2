/*
 * Turns a tree node and the rows after it into a grid or Bezier solid, and a Bezier solid back
 * into a plain group. The makers run all their checks first, then gather the rows at one place,
 * take a solid number, and rewrite the node and its members. The Bezier maker goes on to build the
 * net in the anchor arrays and store it under that number. Bounds come last, from the finished
 * rows.
 */
#include "model/solids.h"

#include <algorithm>

#include "geometry/handles.h"
#include "geometry/net_arrays.h"
#include "geometry/patch_interior.h"
#include "model/bounds.h"
#include "model/grid_rows.h"
#include "model/messages.h"
#include "model/net_settings.h"
#include "model/row_placement.h"
#include "model/solid_nets.h"
#include "model/solid_rows.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "model/window_hooks.h"
#include "platform/text.h"

namespace selkirn {

namespace {

// The node's members as its ChildCount gives them; 0 when it has none, -1
// when they would run past the model.
int32_t MembersInModel(int32_t node) {
  const int32_t m = ToIndex(ChildCountOf(node));
  if (m < 1) return 0;
  // The last member must lie within both the model and the table: node 5 with 3 members needs row
  // 8 to exist. The -1 lets CheckMembers tell a run that is too long from a node without members.
  return node + m <= std::min(ToIndex(RowCount), kLastRow) ? m : -1;
}

// A node of the model other than the root.
bool CheckNodeRow(int32_t node) {
  if (node <= 1 || !IsModelRow(node)) return Refuse(msg::kBadNode);
  return true;
}

// The node's members, refused when it has none or they run past the model.
bool CheckMembers(int32_t node, int32_t& members) {
  members = MembersInModel(node);
  if (members == 0) return Refuse(msg::kNoMembers);
  if (members < 0) return Refuse(msg::kBadNode);
  return true;
}

// The refusals every maker shares: the root, a row outside the model, no members.
bool CheckNode(int32_t node, int32_t& members) { return CheckNodeRow(node) && CheckMembers(node, members); }

void ShowSolidNumber(SolidNumberBox box, float number) {
  if (ShowSolidNumberHook) ShowSolidNumberHook(box, number);
}

}  // namespace

void UpdateSolidBounds(int32_t node) {
  UpdateMemberAndNodeBounds(node, MembersInModel(node));
  CopyRowBoundsToExtents(node);
}

bool MakeSolidFromNode(double nodeRow) {
  const int32_t node = ToIndex(nodeRow);
  int32_t m = 0;
  // Nothing has been written yet, so a refusal leaves the rows and the solid counter as they were.
  if (!CheckNode(node, m) || !NextSolidNumberFits()) return false;
  // Must come before the rows are rewritten: a row already of member type would be placed by the
  // node above it, and its own place would no longer be found.
  const Point3 at = GatherRowsForSolid(node, m);
  const float s = GiveOutSolidNumber();
  ShowSolidNumber(SolidNumberBox::Given, s);
  WriteSolidNode(node, "立体", kKindSolid, TypeSolid, 0, KindSolidNode, s);
  // WriteSolidNode has just set Position to the origin; without this line the solid would jump
  // there.
  ElementTable(node).Position = at;
  for (int32_t r = node + 1; r <= node + m; ++r) WriteMemberRow(r, s);
  RefreshTreeView();
  RedrawAllViews();
  UpdateSolidBounds(node);
  return true;
}

bool MakeBezierSolidFromNode(double nodeRow) {
  ShowSolidNumber(SolidNumberBox::Counter, SolidCounter);
  const int32_t node = ToIndex(nodeRow);
  int32_t m = 0;
  if (!CheckNode(node, m)) return false;
  for (int32_t r = node + 1; r <= node + m; ++r)
    if (ElementTable(r).ElementType != TypeElement) return Refuse(msg::kNotElements);
  // Every member is read with the first member's points: they must agree.
  const int32_t q = ToIndex(PointCountOf(node + 1));
  for (int32_t r = node + 1; r <= node + m; ++r)
    if (ToIndex(PointCountOf(r)) != q) return Refuse(msg::kPointCountsDiffer);
  const bool closing = RingsNeedClosing(node + 1, node + m);
  // Rings of 6 open points give q 6 and n 7; rings that are all closed already keep n equal to q.
  const int32_t n = closing ? q + 1 : q;  // with the closing copy
  // The upper limit keeps the net inside the anchor arrays: 67 knots give 3 * 67 - 2 = 199 control
  // points.
  if (m < 3 || n < 3 || m > kMaxNetKnots || n > kMaxNetKnots) return Refuse(msg::kNetSizeUnfit);
  // Worked out ahead so that grid room can be refused before any change; it has to equal the row
  // count the net build returns, 10 for 4 members.
  const int32_t rows = 3 * m - 2;
  if (!GridHasRoomFor(rows) || !NextSolidNumberFits()) return false;

  const Point3 at = GatherRowsForSolid(node, m);
  const float s = GiveOutSolidNumber();
  ShowSolidNumber(SolidNumberBox::Given, s);
  WriteSolidNode(node, "ベジェ立体", kKindBezierSolid, TypeBezierSolid, 1, KindBezierSolidNode, s);
  ElementTable(node).Position = at;
  for (int32_t r = node + 1; r <= node + m; ++r) {
    WriteMemberRow(r, s);
    MemberKindOf(r) = KindClosedPolygon;
  }
  ElementTable(node + m).BezierFlag = kBezierNetMark;
  // Done after GatherRowsForSolid, which may have shifted the points, so the closing copy matches
  // point 1 where it now stands. The net build below reads n points from each member and needs the
  // copy in place.
  for (int32_t r = node + 1; r <= node + m && closing; ++r) {
    PointCountOf(r) = static_cast<float>(n);
    PointTable(r, n) = PointTable(r, 1);
  }
  RefreshTreeView();

  int c = 0;
  const int r = BuildNetThroughMembers(node, m, n, c);
  StoreAnchorNetAsSolid(s, r, c);
  RedrawAllViews();
  UpdateSolidBounds(node);
  return true;
}

bool DissolveBezierNode(double nodeRow) {
  CurrentNode = static_cast<float>(nodeRow);
  const int32_t node = ToIndex(nodeRow);
  if (!CheckNodeRow(node)) return false;
  // The members as the tree shows them.
  ChildCountOf(node) = static_cast<float>(CountSubtreeOfRow(node) - 1);
  // Reads the child count just set from the tree, not the one the solid was made with.
  int32_t m = 0;
  if (!CheckMembers(node, m)) return false;
  for (int32_t r = node + 1; r <= node + m; ++r)
    if (ElementTable(r).ElementType != TypeMember) return Refuse(msg::kNotElements);

  // Must run before WriteReleasedNodeRow, which sets the node's Position to the origin; the
  // members would otherwise all be left there.
  LeaveMembersAtSolid(node, m);
  WriteReleasedNodeRow(node, false);
  for (int32_t r = node + 1; r <= node + m; ++r) {
    ElementRecord& member = ElementTable(r);
    TreeRecord& mt = TreeList(r);
    member.ElementType = TypeElement;
    // Drops the first character, the mark put on at joining: "*Ring" becomes "Ring". Characters
    // cut off when the mark was added do not come back.
    member.Name = platform::Mid(member.Name.str(), 2);
    member.DisplayState = 0;
    SolidNumberOf(r) = 0;
    mt.Text = member.Name.str();
    mt.Type = TypeElement;
    mt.Shown = 0;
    mt.Level = static_cast<float>(member.TreeLevel - 1);
  }
  RefreshTreeView();
  RedrawAllViews();
  ElementTable(node).BoundsMax = ElementTable(node).BoundsMin = Point3{};
  return true;
}

// The value is restored by the destructor, so an early return gives it back too, and nested
// holders undo in reverse order.
CurrentNodeKept::CurrentNodeKept() : kept_(CurrentNode) {}
CurrentNodeKept::~CurrentNodeKept() { CurrentNode = kept_; }

}  // namespace selkirn
