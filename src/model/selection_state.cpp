#include "model/selection_state.h"

#include "model/state.h"
#include "model/tables.h"

namespace selkirn {

SelectionState TakeSelection() {
  return {SelectedRow, SelectedPoint, CurrentRow, SelectionView, CurrentNode, LastClickedNode, SubtreeStartRow};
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
