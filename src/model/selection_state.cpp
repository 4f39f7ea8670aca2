/*
 * Copies the selection between the global variables and one SelectionState value. The way back
 * comes in two sizes, since giving back the whole selection first gives back the pick and then
 * adds the tree window's three rows.
 */
#include "model/selection_state.h"

#include "model/row_ops.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/state_reset.h"

namespace selkirn {

int32_t MarkedRow = 0;
[[maybe_unused]] const bool markedRowFollowed = FollowRowMoves("MarkedRow", MarkedRow);
SELKIRN_STATE(MarkedRow);

SelectionState TakeSelection() {
  // The list fills SelectionState by position, so its order must follow the struct's fields; two
  // swapped values of like type would still compile.
  return {SelectedRow,     SelectedPoint,   CurrentRow, SelectionView, CurrentNode,
          LastClickedNode, SubtreeStartRow, MarkedRow};
}

void GiveBackPick(const SelectionState& s) {
  SelectedRow = s.selectedRow;
  SelectedPoint = s.selectedPoint;
  CurrentRow = s.currentRow;
  SelectionView = s.selectionView;
}

void GiveBackSelection(const SelectionState& s) {
  GiveBackPick(s);
  CurrentNode = s.currentNode;
  LastClickedNode = s.lastClickedNode;
  SubtreeStartRow = s.subtreeStartRow;
}

}  // namespace selkirn
