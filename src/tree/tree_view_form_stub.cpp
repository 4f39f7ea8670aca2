// Stand-in of the node tree window: its load, the tree click with the two
// armed modes, and the structure buttons the row operations serve.
#include <algorithm>

#include "help/form9.h"
#include "model/clipboard.h"
#include "model/highlight.h"
#include "model/messages.h"
#include "model/node_pages.h"
#include "model/paste.h"
#include "model/row_ops.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "platform/text.h"
#include "tree/tree_view_form.h"
#include "views/dialog_layout.h"

namespace selkirn {

TreeViewFormWindow TreeViewForm;
int16_t TreeClickPending = 0;

namespace {

// Collects the row's subtree into the tree clipboard; returns its size.
int16_t CollectSubtreeOfRow(int32_t row) {
  // Clearing the count before the lookup makes a row that has no tree node return 0 instead of the
  // size of an earlier collection.
  ClipRowCount = 0;
  if (platform::TreeNode* node = TreeNodeOfRow(row)) CollectSubtreeNodes(*node);
  return ClipRowCount;
}

// The first click of an armed mode: the clicked subtree, noted as the source.
int16_t TakeSourceSubtree(int32_t row) {
  // Only the clicks of an armed mode come through here. 子含複写 and 削除 call CollectSubtreeOfRow
  // directly, so they do not set ClipSourceRow and ClipSourceCount.
  const int16_t n = CollectSubtreeOfRow(row);
  ClipSourceRow = static_cast<float>(row);
  ClipSourceCount = n;
  return n;
}

// After a paste the tree shows the rows again and the clone links follow them.
void ShowPastedRows() {
  RefreshTreeView();
  RebuildCloneLinkIndex();
}

}  // namespace

TreeViewFormWindow::TreeViewFormWindow() : Form("TreeViewForm") {
  Design("TreeForm", 60, 345, 4545, 8400);
  SetBorderStyle(platform::BorderFixedToolWindow);
  SetFont(DialogFont());
  PlaceControl(TreeView1, "", 120, 120, 3015, 4815);
  PlaceControl(Command1, "複写/貼付", 3240, 360, 975, 300);
  PlaceControl(Command3, "中止", 4200, 360, 292, 600);
  PlaceControl(Command2, "連続移動", 3240, 640, 975, 300);
  PlaceControl(Command4, "子含複写", 3240, 1200, 975, 300);
  PlaceControl(Command5, "子含貼付", 3240, 1480, 975, 300);
  PlaceControl(Command6, "削除", 3240, 1840, 975, 255);
  PlaceControl(Option1, "子に配置", 3240, 2400, 1095, 300);
  PlaceControl(Option2, "後に配置", 3240, 2640, 1095, 375);
  PlaceControl(Text1, "", 120, 5160, 615, 270);
  PlaceControl(Text4, "", 2520, 5160, 615, 270);
  PlaceControl(Command7, "次に追加", 120, 5520, 855, 255);
  PlaceControl(Command8, "選択Ｎ表示", 1920, 5520, 1095, 255);
  PlaceControl(Command15, "内容表示", 1920, 5880, 1095, 255);
  PlaceControl(Text6, "", 2400, 6600, 615, 270);
  PlaceControl(Text3, "", 600, 6960, 975, 270);
  PlaceControl(Text5, "", 2400, 6960, 615, 270);
  Text1.SetText("Text1");
  Text4.SetText("Text4");
  Text6.SetText("しない");
  Text3.SetText("Text3");
  Text5.SetText("0");
  // Matches the placement 2 that the Click handler of 後に配置 stores.
  Option2.SetValue(true);

  TreeView1.NodeClick = [this](platform::TreeNode& node) { NodeClicked(node); };
  Option1.Click = [] { PastePlacement = 1; };
  Option2.Click = [] { PastePlacement = 2; };
  // Arming one mode clears the other, so NodeClicked, which tests both flags in turn, finds at
  // most one set. Clearing TreeClickPending makes the next click the first of a new pair.
  Command1.Click = [] {
    CopyPasteMode = 1, ContinuousMoveMode = 0, TreeClickPending = 0;
    DropPendingCut();
  };
  Command2.Click = [] {
    ContinuousMoveMode = 1, CopyPasteMode = 0, TreeClickPending = 0;
    DropPendingCut();
  };
  // TreeClickPending can stay as it is here: the click handlers read it only while a mode is
  // armed, and both arming buttons reset it.
  Command3.Click = [] {
    ContinuousMoveMode = 0, CopyPasteMode = 0;
    DropPendingCut();
  };
  Command4.Click = [] {  // 子含複写
    // This copy refills the clipboard that a first click may have filled, so a pair in progress
    // starts over.
    TreeClickPending = 0;
    const int32_t row = ToIndex(CurrentNode);
    // Covers the root, which is row 1, and a CurrentNode of 0 or less, which names no row.
    if (row <= 1) {
      Refuse(msg::kBadSelection);
      return;
    }
    CopyRowsToClipboard(row, CollectSubtreeOfRow(row), ClipboardUse::Copy);
  };
  Command5.Click = [] {  // 子含貼付
    PasteSubtree();
    ShowPastedRows();
  };
  Command6.Click = [this] {  // 削除: the rows go to the clipboard first
    const int32_t row = ToIndex(CurrentNode);
    if (row <= 1) {
      Refuse(msg::kBadSelection);
      return;
    }
    // The subtree is read from the tree's nodes, so it has to be collected before Remove takes the
    // node out. If the clipboard refuses the rows, the handler ends before the tree or the model
    // loses anything.
    const int16_t n = CollectSubtreeOfRow(row);
    if (!CopyRowsToClipboard(row, n, ClipboardUse::Delete)) return;
    TreeView1.Remove(static_cast<int16_t>(row));
    TreeCommandFlag = 1;
    DeleteSelectedRows();
  };
  Command7.Click = [] {  // 次に追加
    // The root accepts an insertion only while it is the sole row: with RowCount 1 the click goes
    // on, with RowCount 5 it is refused.
    if (ToIndex(CurrentNode) == 1 && RowCount > 1) {
      Refuse(msg::kCannotInsertHere);
      return;
    }
    if (InsertEmptyNode()) RefreshTreeView();
  };
  Command8.Click = [] {  // 選択Ｎ表示
    SubtreeStop = 0;
    double cursor = CurrentNode;
    HighlightNodeSubtree(cursor);
  };
  Command15.Click = [] {  // 内容表示
    Form9.Show();
    Form9.Picture1.Cls();
    // The stored page is set to the same page 1 that is printed next, so the two agree.
    NodeContentPage = 1;
    PrintNodeContent(CurrentNode, 1);
  };
  EndDesign();
}

// The rows are mirrored into the list before the tree control is filled from it. Both modes start
// disarmed, so clicks only select until a mode button is pressed.
void TreeViewFormWindow::OnLoad() {
  MirrorRowsIntoTreeList(false);  // the window's load leaves types and kinds as they are
  FillNodeTreeControl(TreeList(1).Text, msg::kBadTreeLevelAtLoad);
  Text3.SetText(platform::DoubleToText(RowCountVar));
  ContinuousMoveMode = 0;
  CopyPasteMode = 0;
  TreeCommandFlag = 0;
  Text6.SetText(InheritOn == 1 ? "する" : "しない");
}

// The clicked row is stored before the root is refused. After a click on row 1 CurrentNode is
// therefore 1, and 子含複写 and 削除 refuse it in their turn.
void TreeViewFormWindow::NodeClicked(platform::TreeNode& node) {
  const int32_t row = node.Index();
  CurrentNode = LastClickedNode = SubtreeStartRow = static_cast<float>(row);
  Text1.SetText(platform::IntegerToText(row));
  // The row is checked before ElementTable is read; one outside the model counts as type 0.
  const int16_t type = IsModelRow(row) ? ElementTable(row).ElementType : int16_t(0);
  if (type <= TypeMember) SelectedRow = row;
  Text5.SetText(IsSolidNode(type) ? platform::SingleToText(SolidNumberOf(row)) : "0");
  if (row == 1) {
    Refuse(msg::kBadSelection);
    return;
  }
  if (CopyPasteMode == 1) CopyPasteClick(row);
  if (ContinuousMoveMode == 1) MoveClick(row);
}

// Clicks work in pairs. The first raises TreeClickPending only if the copy was accepted, so after
// a refusal the next click is again a first one. The second pastes without being handed the row,
// because NodeClicked has already stored it in CurrentNode.
void TreeViewFormWindow::CopyPasteClick(int32_t row) {
  if (TreeClickPending == 0) {
    if (CopyRowsToClipboardForPaste(row, TakeSourceSubtree(row))) TreeClickPending = 1;
    return;
  }
  PasteCopiedSubtree();
  TreeClickPending = 0;
  ShowPastedRows();
}

// Pairs of clicks as in CopyPasteClick, but the first one cuts. The rows must be in the clipboard
// before DeleteSelectedRows runs, and the tree node goes only once that has succeeded. If either
// step fails, TreeClickPending stays 0 and the next click tries a new cut.
void TreeViewFormWindow::MoveClick(int32_t row) {
  if (TreeClickPending == 0) {
    if (!CopyRowsToClipboard(row, TakeSourceSubtree(row), ClipboardUse::Cut)) return;
    if (!DeleteSelectedRows()) return;
    TreeView1.Remove(static_cast<int16_t>(row));
    TreeClickPending = 1;
    return;
  }
  PasteSubtree();
  TreeClickPending = 0;
  ShowPastedRows();
}

}  // namespace selkirn
