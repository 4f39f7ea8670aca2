// The tree window's structure buttons: 子含複写, 子含貼付, 削除, 次に追加,
// 選択Ｎ表示, 名前変更, 内容表示 and 終了. Each acts once on CurrentNode.

#include "help/form9.h"
#include "model/clipboard.h"
#include "tree/node_tree_control.h"
#include "views/highlight.h"
#include "model/messages.h"
#include "model/node_pages.h"
#include "model/paste.h"
#include "model/row_ops.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "tree/tree_steps.h"
#include "tree/tree_view_form.h"
#include "views/redraw.h"

namespace selkirn {

void TreeViewFormWindow::WireStructureButtons() {
  Command4.Click = [] {  // 子含複写
    PutBackDisarmedCut();  // its rows would otherwise leave the clipboard for good
    TreeClickPending = 0;
    const int32_t row = ToIndex(CurrentNode);
    CopyRowsToClipboard(row, CollectSubtreeOfRow(row), ClipboardUse::Copy);
  };
  Command5.Click = [] {  // 子含貼付
    const int32_t target = ToIndex(CurrentNode);
    if (PasteSubtree()) {
      RefreshTreeView();  // the solid's members as the tree shows them
      RebuildBezierSolidOfTarget(target);
    }
    // A cut of 連続移動 that this press placed or put back waits no more:
    // the mode's next click takes a subtree again.
    if (ContinuousMoveMode == 1 && ClipHeldKind != ClipboardKind::PendingCut) TreeClickPending = 0;
    ShowPastedRows();
  };
  Command6.Click = [this] {  // 削除: the rows go to the clipboard first
    const int32_t row = ToIndex(CurrentNode);
    if (row <= 1) {  // the root row stays
      Refuse(msg::kBadSelection);
      return;
    }
    if (!RowMayLeaveItsSolid(row)) return;
    PutBackDisarmedCut();
    const int32_t target = ToIndex(CurrentNode);
    const int16_t type = IsModelRow(target) ? ElementTable(target).ElementType : int16_t(0);
    // The solid a deleted ring leaves, taken while the ring still names it.
    const int32_t owner = type == TypeMember ? ParentRowOf(target) : 0;
    const int16_t n = CollectSubtreeOfRow(target);
    if (!CopyRowsToClipboard(target, n, ClipboardUse::Delete)) return;
    TreeView1.Remove(static_cast<int16_t>(target));
    TreeCommandFlag = 1;
    // The rows deleted are named by none (model/row_ops.h): CurrentNode
    // names none, so that a second press never takes another row, which
    // the user did not choose.
    if (!DeleteSelectedRows()) return;
    // A ring deleted: its solid is made from the rings left.
    RemakeBezierSolid(owner);
    ShowChangedModel();
  };
  Command7.Click = [] {  // 次に追加
    if (ToIndex(CurrentNode) == 1 && RowCount > 1) {
      Refuse(msg::kCannotInsertHere);
      return;
    }
    if (!InsertEmptyNode()) return;
    RefreshTreeView();
    ShowChangedModel();
  };
  Command8.Click = [] {  // 選択Ｎ表示
    SubtreeStop = 0;
    double cursor = CurrentNode;
    HighlightNodeSubtree(cursor);
  };
  Command9.Click = [this] {  // 名前変更: the tree shows the whole text, the row keeps 12 characters
    const int32_t row = ToIndex(CurrentNode);
    if (!IsModelRow(row)) return;
    const std::string& text = Text2.Text();
    TreeList(row).Text = text;
    if (platform::TreeNode* node = TreeNodeOfRow(row)) node->SetText(text);
    ElementTable(row).Name = text;
  };
  Command15.Click = [] {  // 内容表示
    Form9.Show();
    Form9.Picture1.Cls();
    NodeContentPage = 1;
    PrintNodeContent(CurrentNode, 1);
  };
  Command12.Click = [this] { Hide(); };  // 終了
}

}  // namespace selkirn
