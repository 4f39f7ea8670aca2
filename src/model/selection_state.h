// The selection as a whole, taken and given back as one value: a step back
// or forward gives the selection as it stood before or after its command,
// and a cut put back gives it as the cut found it.
//
// The selection is what the user picked and what the tree window took:
// 現在選行/現在選点 (SelectedRow, SelectedPoint) with the view they were
// picked in and the solid they belong to (CurrentRow), the tree's
// CurrentNode, the row of the last tree click, the row whose subtree the
// red walk shows, and the row the views' red mark stands on. The record of
// the current solid (CurrentSolidColumns and the rest) is not part of it:
// every edit and every drawing of a solid reads it afresh. The mark is
// drawn by the views; those who give a selection back show it
// (interaction/picked_row.h), which takes away the mark of another row.
#pragma once
#include <cstdint>

namespace selkirn {

struct SelectionState {
  // The pick.
  double selectedRow = 0, selectedPoint = 0, currentRow = 0;
  int16_t selectionView = 0;
  // The tree window's.
  float currentNode = 0, lastClickedNode = 0, subtreeStartRow = 0;
  // The views'.
  int32_t markedRow = 0;
  bool operator==(const SelectionState&) const = default;
};

// The row the red mark was drawn on last, 0 none. It follows its row as
// 現在選行 does, so that after a redraw the mark is drawn again on the row
// 現在選行 still names (interaction/picked_row.h).
extern int32_t MarkedRow;

SelectionState TakeSelection();
// The whole selection as it stood, but for MarkedRow: the mark is given
// back as it is shown, by ShowPickGivenBack.
void GiveBackSelection(const SelectionState& s);
// The pick alone: the tree keeps the node last clicked (a refused paste
// click leaves the tree on the node the user clicked).
void GiveBackPick(const SelectionState& s);

}  // namespace selkirn
