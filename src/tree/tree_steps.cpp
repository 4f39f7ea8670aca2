#include "tree/tree_steps.h"

#include <algorithm>

#include "bezier_edit/bezier_primitives.h"
#include "model/clipboard.h"
#include "model/grid_rows.h"
#include "model/messages.h"
#include "model/paste.h"
#include "model/solid_nets.h"
#include "model/solid_rows.h"
#include "model/solids.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "tree/node_tree_control.h"
#include "views/redraw.h"

namespace selkirn {

namespace {

// Whether the node's m members (as the tree shows them) can be dissolved
// and made into a Bezier solid again: checked first, so that a solid is
// never dissolved and then left unmade.
bool CanRemake(int32_t node, int32_t m) {
  if (m < 3 || m > kMaxNetKnots || node + m > std::min(ToIndex(RowCount), kLastRow)) return false;
  const int32_t q = OpenPointsOf(node + 1);
  for (int32_t r = node + 1; r <= node + m; ++r)
    if (ElementTable(r).ElementType != TypeMember || OpenPointsOf(r) != q) return false;
  return q >= 2 && q + 1 <= kMaxNetKnots && GridRowsFit({3 * m - 2}) && ToIndex(SolidCounterCopy) + 1 <= kLastSolid;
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
  if (how == PutBack::RowsOnly && ElementTable(row).ElementType == TypeMember) RebuildBezierSolidAbove(row);
  CurrentNode = selected;
}

bool RowMayLeaveItsSolid(int32_t row) {
  if (!IsModelRow(row) || ElementTable(row).ElementType != TypeMember) return true;
  const int32_t owner = ParentRowOf(row);
  if (owner < 1 || ElementTable(owner).ElementType != TypeBezierSolid || ElementTable(owner).CurveFlag != 1) return true;
  const int32_t members = MembersOf(owner);
  if (members - 1 < 3) return Refuse(msg::kNetSizeUnfit);
  // The rings left make the net again: as many points each.
  const int32_t first = row == owner + 1 ? owner + 2 : owner + 1;
  for (int32_t r = owner + 1; r <= owner + members; ++r)
    if (r != row && OpenPointsOf(r) != OpenPointsOf(first)) return Refuse(msg::kPointCountsDiffer);
  return true;
}

void RebuildBezierSolidOfTarget(int32_t target) {
  if (!IsModelRow(target)) return;
  const int16_t type = ElementTable(target).ElementType;
  if (type == TypeMember) RebuildBezierSolidAbove(target);
  if (type == TypeBezierSolid) RebuildBezierSolidAbove(target + 1);  // the walk starts above its row
}

void RebuildBezierSolidAbove(int32_t row) {
  for (int32_t node = row - 1; node >= std::max(1, row - 100); --node) {
    if (ElementTable(node).ElementType != TypeBezierSolid) continue;
    const int32_t m = CountSubtreeOfRow(node) - 1;
    if (!CanRemake(node, m)) return;
    DissolveBezierNode(node);
    // The members stay the node's children, only the new last member ends
    // the net, and each ring is closed once again by the maker rather than
    // gaining a second closing point.
    for (int32_t r = node + 1; r <= node + m; ++r) {
      TreeList(r).Level = ElementTable(r).TreeLevel;
      ElementTable(r).BezierFlag = 0;
      PointCountOf(r) = static_cast<float>(OpenPointsOf(r));
    }
    MakeBezierSolidFromSubtree(node);
    CurrentNode = static_cast<float>(node);
    return;
  }
}

}  // namespace selkirn
