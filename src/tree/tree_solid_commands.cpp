// The tree window's 立体化, Be立体化 and 解除. They take the node's whole
// subtree in the tree as its members and keep the node's colour and
// settings when the inherit switch is on; 解除 reloads the window so that
// the tree is built afresh from the rows.
#include "model/bounds.h"
#include "model/grid_rows.h"
#include "model/messages.h"
#include "model/net_settings.h"
#include "model/row_placement.h"
#include "model/solid_nets.h"
#include "model/solid_rows.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "platform/text.h"
#include "tree/tree_view_form.h"

namespace selkirn {

namespace {

int32_t RefuseWithNone(const char* text) {
  Refuse(text);
  return 0;
}

// The node's members as the tree shows them; 0 after a message. The count
// is stored as the node's child count only once the command goes ahead: a
// refused command leaves the node as it was (a solid's child count names
// its rings, which a plain row after them in its subtree is not).
int32_t CheckedMembers(int32_t node, int16_t memberType) {
  if (node <= 1 || !IsModelRow(node)) return RefuseWithNone(msg::kBadNode);
  const int32_t m = CountSubtreeOfRow(node) - 1;
  if (m < 1) return RefuseWithNone(msg::kNoMembers);
  for (int32_t r = node + 1; r <= node + m; ++r)
    if (ElementTable(r).ElementType != memberType) return RefuseWithNone(msg::kNotElements);
  return m;
}

// The next solid number, shown in the window.
float GiveOutShownSolidNumber() {
  const float s = GiveOutSolidNumber();
  TreeViewForm.Text5.SetText(platform::SingleToText(s));
  return s;
}

// A node row with its member count; the node keeps its colour and settings
// when the inherit switch is on.
void WriteCountedSolidNode(int32_t node, const char* name, const char* kind, int16_t type, int16_t curveFlag,
                           float memberKind, float solid, int32_t members) {
  WriteSolidNode(node, name, kind, type, curveFlag, memberKind, solid, InheritOn == 1);
  ChildCountOf(node) = static_cast<float>(members);
}

void WriteMemberRows(int32_t node, int32_t members, float solid) {
  for (int32_t r = node + 1; r <= node + members; ++r) WriteMemberRow(r, solid);
}

// The members' boxes, the node's box from them and its centre in the middle.
void UpdateBoundsAndCentre(int32_t node, int32_t members) {
  UpdateMemberAndNodeBounds(node, members);
  ElementRecord& e = ElementTable(node);
  e.ObjectCentre = RunningBox::MiddleOf(e.BoundsMin, e.BoundsMax);
}

// Whether every member has the first one's point count: a solid's rings are
// drawn and rendered with that count.
bool PointCountsAgree(int32_t node, int32_t members) {
  const int32_t q = ToIndex(PointCountOf(node + 1));
  for (int32_t r = node + 1; r <= node + members; ++r)
    if (ToIndex(PointCountOf(r)) != q) return Refuse(msg::kPointCountsDiffer);
  return true;
}

// Whether the members can carry a net in the work arrays and the grid: at
// least 3 and at most 67 members of one point count, 3 to 67 knots per ring
// (the closing copy included), and room for the net's rows.
bool NetFits(int32_t node, int32_t members) {
  if (!PointCountsAgree(node, members)) return false;
  const int32_t q = ToIndex(PointCountOf(node + 1));
  const int32_t n = MembersNeedClosing(node, members) ? q + 1 : q;
  if (members < 3 || members > kMaxNetKnots || n < 3 || n > kMaxNetKnots) return Refuse(msg::kNetSizeUnfit);
  return GridHasRoomFor(3 * members - 2) && NextSolidNumberFits();
}

void Solidify() {
  TreeViewForm.Text4.SetText(platform::SingleToText(SolidCounter));
  const int32_t node = ToIndex(CurrentNode);
  const int32_t m = CheckedMembers(node, TypeElement);
  if (m == 0 || !PointCountsAgree(node, m) || !NextSolidNumberFits()) return;
  const Point3 at = GatherRowsForSolid(node, m);
  const float s = GiveOutShownSolidNumber();
  WriteCountedSolidNode(node, "立体", kKindSolid, TypeSolid, 0, KindSolidNode, s, m);
  ElementTable(node).Position = at;
  WriteMemberRows(node, m, s);
  RefreshTreeView();
  RedrawAllViews();
  UpdateBoundsAndCentre(node, m);
}

void BezierSolidify() {
  TreeViewForm.Text4.SetText(platform::SingleToText(SolidCounter));
  const int32_t node = ToIndex(CurrentNode);
  const int32_t m = CheckedMembers(node, TypeElement);
  if (m == 0 || !NetFits(node, m)) return;
  const bool closing = MembersNeedClosing(node, m);
  const Point3 at = GatherRowsForSolid(node, m);
  const float s = GiveOutShownSolidNumber();
  WriteCountedSolidNode(node, "ベジェ立体", kKindBezierSolid, TypeBezierSolid, 1, KindBezierSolidNode, s, m);
  ElementTable(node).Position = at;
  WriteMemberRows(node, m, s);
  ElementTable(node + m).BezierFlag = kBezierNetMark;
  // Rings repeat their first point at their end.
  if (closing) {
    const int32_t q = ToIndex(PointCountOf(node + 1));
    for (int32_t r = node + 1; r <= node + m; ++r) {
      PointCountOf(r) = static_cast<float>(q + 1);
      PointTable(r, q + 1) = PointTable(r, 1);
    }
  }
  RefreshTreeView();

  int columns = 0;
  const int rows =
      BuildNetThroughMembers(node, m, ToIndex(PointCountOf(node + 1)), columns, JoinMarkers::FromMembers);
  StoreAnchorNetAsSolid(s, rows, columns);
  RedrawAllViews();
  UpdateBoundsAndCentre(node, m);
}

// The solid record and grid rows of a released Bezier solid stay used.
void Release() {
  const int32_t node = ToIndex(CurrentNode);
  const int32_t m = CheckedMembers(node, TypeMember);
  if (m == 0) return;
  LeaveMembersAtSolid(node, m);
  WriteReleasedNodeRow(node, InheritOn == 1);
  ChildCountOf(node) = static_cast<float>(m);
  for (int32_t r = node + 1; r <= node + m; ++r) {
    ElementRecord& e = ElementTable(r);
    TreeRecord& t = TreeList(r);
    e.ElementType = TypeElement;
    e.Name = platform::Mid(e.Name.str(), 2);
    e.DisplayState = 0;
    // A plain row must not keep the mark after which the files write a net.
    if (e.BezierFlag == kBezierNetMark) e.BezierFlag = 0;
    SolidNumberOf(r) = 0;
    t.Text = e.Name.str();
    t.Type = TypeElement;
    t.Shown = 0;
    t.Level = e.TreeLevel;
  }
  RefreshTreeView();
  RedrawAllViews();
  ElementTable(node).BoundsMax = ElementTable(node).BoundsMin = Point3{};
  TreeViewForm.Unload();
  TreeViewForm.Show();
}

}  // namespace

void TreeViewFormWindow::WireSolidButtons() {
  Command13.Click = [] { Solidify(); };
  Command14.Click = [] { BezierSolidify(); };
  Command21.Click = [] { Release(); };
}

}  // namespace selkirn
