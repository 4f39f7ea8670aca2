#include "tree/tree_steps.h"

#include <algorithm>

#include "bezier_edit/bezier_primitives.h"
#include "model/clipboard.h"
#include "model/grid_rows.h"
#include "model/messages.h"
#include "model/paste.h"
#include "model/selection_state.h"
#include "model/solid_nets.h"
#include "model/solid_rows.h"
#include "model/solids.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "interaction/picked_row.h"
#include "tree/node_tree_control.h"
#include "tree/tree_view_form.h"
#include "views/redraw.h"

namespace selkirn {

namespace {

// Whether the remade net closes its rings: the maker goes by the first ring.
bool ClosesRings(int32_t node) { return ToIndex(MemberKindOf(node + 1)) == KindClosedPolygon; }

// The knots a ring gives the remade net: its points as they stand, with
// the copy of its first point that closes it when the net closes its rings
// and it has none yet (a ring pasted open). A ring of a primitive already
// carries that copy, and so does a pole ring, whose points are all one.
int32_t RemadeRingPoints(int32_t r, bool closing) {
  const int32_t n = PointSlotsOf(r);
  return closing && !RingClosed(r) ? n + 1 : n;
}

// Whether the node's m members (as the tree shows them) can be dissolved
// and made into a Bezier solid again: checked first, so that a solid is
// never dissolved and then left unmade.
bool CanRemake(int32_t node, int32_t m) {
  if (m < 3 || m > kMaxNetKnots || node + m > std::min(ToIndex(RowCount), kLastRow)) return false;
  const bool closing = ClosesRings(node);
  const int32_t p = RemadeRingPoints(node + 1, closing);
  for (int32_t r = node + 1; r <= node + m; ++r)
    if (ElementTable(r).ElementType != TypeMember || RemadeRingPoints(r, closing) != p) return false;
  return p >= 3 && p <= std::min(kMaxNetKnots, kLastPointSlot) && GridRowsFit({3 * m - 2}) &&
         ToIndex(SolidCounterCopy) + 1 <= kLastSolid;
}

}  // namespace

int16_t CollectSubtreeOfRow(int32_t row) {
  ClipRowCount = 0;
  if (platform::TreeNode* node = TreeNodeOfRow(row)) CollectSubtreeNodes(*node);
  return ClipRowCount;
}

int16_t TakeSourceSubtree(int32_t row) {
  const int16_t n = CollectSubtreeOfRow(row);
  ClipSourceRow = static_cast<float>(row);
  ClipSourceCount = n;
  return n;
}

void ShowPastedRows() {
  RefreshTreeView();
  RebuildCloneLinkIndex();
  ShowChangedModel();
}

void PutBackDisarmedCut() {
  if (ClipHeldKind != ClipboardKind::PendingCut) return;
  const int32_t row = ToIndex(ClipCutRow);
  const PutBack how = PutBackPendingCut();
  if (how == PutBack::None) return;  // no room: the cut stays pending in the clipboard
  const float selected = CurrentNode;  // on its row, which the put-back moved
  ShowPastedRows();
  // A member put back by its rows alone joins the solid made without it.
  if (how == PutBack::RowsOnly && ElementTable(row).ElementType == TypeMember) RemakeBezierSolidOfRow(row);
  CurrentNode = selected;
  ShowSelectionCutFound();
}

void ShowSelectionCutFound() {
  if (TreeViewForm.IsLoaded()) TreeViewForm.ShowClickedNode();
  ShowPickGivenBack(MarkedRow);
}

bool RowMayLeaveItsSolid(int32_t row) {
  if (!IsModelRow(row) || ElementTable(row).ElementType != TypeMember) return true;
  const int32_t owner = ParentRowOf(row);
  if (owner < 1 || ElementTable(owner).ElementType != TypeBezierSolid || ElementTable(owner).CurveFlag != 1) return true;
  const int32_t members = MembersOf(owner);
  if (members - 1 < 3) return Refuse(msg::kNetSizeUnfit);
  // The rings left make the net again, counted as the remake counts them:
  // as many knots each.
  const int32_t first = row == owner + 1 ? owner + 2 : owner + 1;
  const bool closing = ToIndex(MemberKindOf(first)) == KindClosedPolygon;
  const int32_t knots = RemadeRingPoints(first, closing);
  for (int32_t r = owner + 1; r <= owner + members; ++r)
    if (r != row && RemadeRingPoints(r, closing) != knots) return Refuse(msg::kPointCountsDiffer);
  return true;
}

void RebuildBezierSolidOfTarget(int32_t target) {
  if (!IsModelRow(target)) return;
  const int16_t type = ElementTable(target).ElementType;
  // Pasted after a ring, the rows stand at target + 1, beside it; under a
  // solid node they are its last children; after a solid node they are none
  // of its rows.
  if (type == TypeMember) RemakeBezierSolidOfRow(target + 1);
  if (type == TypeBezierSolid && PastePlacement == 1) RemakeBezierSolid(target);
}

void RemakeBezierSolidOfRow(int32_t row) {
  if (IsModelRow(row)) RemakeBezierSolid(ParentRowOf(row));
}

void RemakeBezierSolid(int32_t node) {
  if (!IsModelRow(node) || ElementTable(node).ElementType != TypeBezierSolid) return;
  const int32_t m = CountSubtreeOfRow(node) - 1;
  if (!CanRemake(node, m)) return;
  const bool closing = ClosesRings(node);
  // The node the command left current stays: none after 削除.
  const CurrentNodeKept kept;
  if (!DissolveBezierNode(node)) return;
  // The members stay the node's children, only the new last member ends
  // the net, and a ring pasted open is closed here, so that the maker
  // closes none: the rings the user did not touch keep their points.
  for (int32_t r = node + 1; r <= node + m; ++r) {
    TreeList(r).Level = ElementTable(r).TreeLevel;
    ElementTable(r).BezierFlag = 0;
    if (closing) CloseRing(r);
  }
  MakeBezierSolidFromSubtree(node);
}

}  // namespace selkirn
