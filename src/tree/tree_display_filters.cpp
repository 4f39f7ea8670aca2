// The display filters: 全表示, 選択表示, 選択非表示, 選択外非表示 and 参照表示
// set the display state of rows (0 shown, 1 hidden, 2 reference) and of their
// tree records, and redraw the orthographic views.
#include <algorithm>

#include "model/tables.h"
#include "tree/tree_steps.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"
#include "views/redraw.h"
#include "views/view_state.h"

namespace selkirn {

namespace {

void SetDisplayState(int32_t first, int32_t last, int16_t state) {
  for (int32_t r = std::max(first, 1); r <= std::min(last, kLastRow); ++r) {
    ElementTable(r).DisplayState = state;
    TreeList(r).Shown = state;
  }
}

// The rows of CurrentNode's subtree (left in the tree clipboard as well).
void SetSubtreeState(int16_t state) {
  const int32_t row = ToIndex(CurrentNode);
  SetDisplayState(row, row + CollectSubtreeOfRow(row) - 1, state);
}

void RedrawOrthoViewsInTurn() {
  RedrawTopView();
  RedrawFrontView();
  RedrawSideView();
}

// 全表示 redraws the view the main window last enlarged, or all three.
void RedrawTargetViewsWithStatus() {
  static void (*const kRedraw[3])() = {RedrawTopView, RedrawFrontView, RedrawSideView};
  static const char* const kStatus[3] = {"画面１描画中", "画面２描画中", "画面３描画中"};
  for (int16_t view = 1; view <= 3; ++view) {
    if (DisplayTargetView != 0 && DisplayTargetView != view) continue;
    ShowStatus(kStatus[view - 1]);
    kRedraw[view - 1]();
  }
  ShowStatus("描画終わり");
}

}  // namespace

void TreeViewFormWindow::WireDisplayFilters() {
  Command22.Click = [] {  // 全表示
    SetDisplayState(1, ToIndex(RowCountVar), 0);
    RedrawTargetViewsWithStatus();
  };
  Command23.Click = [] {  // 選択表示
    SetSubtreeState(0);
    RedrawOrthoViewsInTurn();
  };
  Command24.Click = [] {  // 選択非表示
    SetSubtreeState(1);
    RedrawOrthoViewsInTurn();
  };
  Command25.Click = [] {  // 選択外非表示
    SetDisplayState(1, ToIndex(RowCountVar), 1);
    SetSubtreeState(0);
    RedrawOrthoViewsInTurn();
  };
  Command26.Click = [] {  // 参照表示
    SetSubtreeState(2);
    RedrawOrthoViewsInTurn();
  };
}

}  // namespace selkirn
