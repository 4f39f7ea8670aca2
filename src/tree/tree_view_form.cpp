// The node tree window: its layout, its load, the tree click with the two
// armed modes, and the placement options.
#include "tree/tree_view_form.h"

#include "interaction/picked_row.h"
#include "model/clipboard.h"
#include "model/cut_record.h"
#include "model/messages.h"
#include "model/paste.h"
#include "model/row_ops.h"
#include "model/selection_state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "platform/state_reset.h"
#include "platform/text.h"
#include "tree/node_tree_control.h"
#include "tree/tree_button_wiring.h"
#include "tree/tree_messages.h"
#include "tree/tree_steps.h"
#include "views/dialog_layout.h"
#include "views/form1.h"
#include "views/redraw.h"

namespace selkirn {

TreeViewFormWindow TreeViewForm;
int16_t TreeClickPending = 0;
SELKIRN_STATE(TreeClickPending);

namespace {

bool IsCloneRow(int32_t row) {
  const float mark = ElementTable(row).CloneMark;
  return mark == kCloneMaster || mark == kCloneInstance;
}

// A paste as child of a plain element deep in the tree counts one more
// child for the nearest group node above it (at most 200 rows up).
void CountChildForGroupAbove(int32_t row) {
  for (int32_t r = row - 1; r >= 1 && r >= row - 200; --r) {
    if (ElementTable(r).ElementType != TypeGroup) continue;
    ChildCountOf(r) += 1;
    return;
  }
}

void ShowRowCount(platform::TextBox& box) { box.SetText(platform::SingleToText(RowCount)); }

}  // namespace

TreeViewFormWindow::TreeViewFormWindow() : Form("TreeViewForm") {
  // No place of its own: it opens beside the main window's menus and
  // buttons (platform/window_places.h), not over them, and stays there when
  // 開く and the solid commands load it again.
  Design("TreeForm", 4545, 8400);
  SetBorderStyle(platform::BorderFixedToolWindow);
  SetFont(DialogFont());
  PlaceControls();
  WireModeButtons();
  WireStructureButtons();
  WireDisplayFilters();
  WireSolidButtons();
  WireColourButtons();
  WireOrientationButtons();
  WireRecordEditorButton();
  WireAnimationButton();
  WireCloneButtons(*this);
  WireMapButtons(*this);
  WireExportButtons(*this);
  WirePrimitiveButtons(*this);
  EndDesign();
}

void TreeViewFormWindow::PlaceControls() {
  const struct {
    platform::Control* control;
    const char* caption;
    float left, top, width, height;
  } layout[] = {
      {&TreeView1, "", 120, 120, 3015, 4815},
      {&Label1, "先指定(連続)", 3240, 120, 1095, 375},
      {&Command1, "複写/貼付", 3240, 360, 975, 300},
      {&Command3, "中止", 4200, 360, 292, 600},
      {&Command2, "連続移動", 3240, 640, 975, 300},
      {&Label2, "後指定(１回)", 3240, 980, 1095, 255},
      {&Command4, "子含複写", 3240, 1200, 975, 300},
      {&Command5, "子含貼付", 3240, 1480, 975, 300},
      {&Command6, "削除", 3240, 1840, 975, 255},
      {&Label3, "貼付状態指定", 3240, 2160, 1095, 255},
      {&Option1, "子に配置", 3240, 2400, 1095, 300},
      {&Option2, "後に配置", 3240, 2640, 1095, 375},
      {&Command13, "立体化", 3240, 3000, 975, 300},
      {&Command21, "解除", 4200, 3000, 255, 600},
      {&Command14, "Be立体化", 3240, 3280, 975, 300},
      {&Command19, "回転体", 3240, 3680, 975, 255},
      {&Command17, "色指定", 3240, 3960, 735, 255},
      {&Command16, "Cｌ２", 3960, 3960, 495, 255},
      {&Command28, "ベジェ面化", 3240, 4320, 975, 255},
      {&Command40, "マップ面化", 3240, 4680, 975, 255},
      {&Label4, "ItemNo", 120, 4920, 615, 255},
      {&Label5, "NodeText", 960, 4920, 855, 255},
      {&Command22, "全表示", 3240, 5040, 975, 255},
      {&Text1, "", 120, 5160, 615, 270},
      {&Text2, "", 840, 5160, 1695, 270},
      {&Text4, "", 2520, 5160, 615, 270},
      {&Command23, "選択表示", 3240, 5280, 975, 255},
      {&Command7, "次に追加", 120, 5520, 855, 255},
      {&Command9, "名前変更", 960, 5520, 975, 255},
      {&Command8, "選択Ｎ表示", 1920, 5520, 1095, 255},
      {&Command26, "参照表示", 3240, 5520, 975, 255},
      {&Command18, "MapBMP", 120, 5880, 855, 255},
      {&Command20, "貼付位置", 960, 5880, 975, 255},
      {&Command15, "内容表示", 1920, 5880, 1095, 255},
      {&Command29, "個別指定", 3240, 5880, 975, 255},
      {&Command24, "選択非表示", 120, 6240, 1095, 255},
      {&Command25, "選択外非表示", 1200, 6240, 1215, 255},
      {&Command32, "アニメ", 2400, 6240, 615, 255},
      {&Command34, "ReMap", 3240, 6240, 975, 255},
      {&Command10, "親ｸﾛｰﾝ", 120, 6600, 855, 255},
      {&Command27, "子ｸﾛｰﾝ", 960, 6600, 855, 255},
      {&Command30, "継承", 1800, 6600, 615, 255},
      {&Text6, "", 2400, 6600, 615, 270},
      {&Command39, "UnMap", 3240, 6600, 975, 255},
      {&Label6, "全行数", 0, 7000, 615, 255},
      {&Text3, "", 600, 6960, 975, 270},
      {&Label7, "立体No", 1680, 7005, 615, 255},
      {&Text5, "", 2400, 6960, 615, 270},
      {&Command11, "内容修正", 3240, 6960, 975, 255},
      {&Label8, "XfileName", 120, 7340, 855, 255},
      {&Text7, "", 960, 7320, 1335, 270},
      {&Text8, "", 2280, 7320, 855, 270},
      {&Command12, "終了", 3240, 7320, 975, 255},
      {&Command35, "点順逆転", 120, 7680, 975, 255},
      {&Command36, "上下逆", 1200, 7680, 975, 255},
      {&Command31, "XfileMake", 2280, 7680, 975, 255},
      {&Command37, "To All Xfile", 3360, 7680, 1095, 255},
      {&Text9, "", 120, 8040, 855, 270},
      {&Label9, "to", 1080, 8040, 255, 255},
      {&Text10, "", 1440, 8040, 735, 270},
      {&Command38, "XfileMake2", 2280, 8040, 975, 255},
      {&Command33, "XfileFrame", 3360, 8040, 1095, 255},
  };
  for (const auto& c : layout) PlaceControl(*c.control, c.caption, c.left, c.top, c.width, c.height);
  const struct {
    platform::TextBox* box;
    const char* text;
  } texts[] = {{&Text1, "Text1"}, {&Text2, "Node"}, {&Text4, "Text4"}, {&Text6, "しない"}, {&Text3, "Text3"},
               {&Text5, "0"},     {&Text7, "D9Xfile"}, {&Text8, "Text8"}, {&Text9, "2"},    {&Text10, "1"}};
  for (const auto& t : texts) t.box->SetText(t.text);
  CommonDialog1.SetFont(DialogFont());
  Option2.SetValue(true);
}

// 複写/貼付, 連続移動 and 中止 arm and disarm the click modes; dropping a
// pending cut puts its rows back rather than losing them.
void TreeViewFormWindow::WireModeButtons() {
  TreeView1.NodeClick = [this](platform::TreeNode& node) { NodeClicked(node); };
  Option1.Click = [] { PastePlacement = 1; };
  Option2.Click = [] { PastePlacement = 2; };
  Command1.Click = [this] {
    PutBackDisarmedCut();
    CopyPasteMode = 1, ContinuousMoveMode = 0, TreeClickPending = 0;
    ShowRowCount(Text3);
    ShowArmedClickMode();
  };
  Command2.Click = [this] {
    PutBackDisarmedCut();
    ContinuousMoveMode = 1, CopyPasteMode = 0, TreeClickPending = 0;
    ShowRowCount(Text3);
    ShowArmedClickMode();
  };
  Command3.Click = [this] {
    PutBackDisarmedCut();
    ContinuousMoveMode = 0, CopyPasteMode = 0;
    ShowRowCount(Text3);
    ShowArmedClickMode();
  };
}

void TreeViewFormWindow::ShowPastePlacement() {
  (PastePlacement == 1 ? Option1 : Option2).SetValue(true);
}

void TreeViewFormWindow::ShowClickedNode() { ShowCurrentNodeInTree(); }

void TreeViewFormWindow::ShowArmedClickMode() {
  Command1.SetHeldDown(CopyPasteMode == 1);
  Command2.SetHeldDown(ContinuousMoveMode == 1);
}

void TreeViewFormWindow::OnLoad() {
  MirrorRowsIntoTreeList(false);  // the window's load leaves types and kinds as they are
  FillNodeTreeControl(TreeList(1).Text, msg::kBadTreeLevelAtLoad);
  Text3.SetText(platform::DoubleToText(RowCountVar));
  ContinuousMoveMode = 0;
  CopyPasteMode = 0;
  TreeCommandFlag = 0;
  Text6.SetText(InheritOn == 1 ? "する" : "しない");
}

// Closing the window drops its modes: a pending cut goes back where it was
// cut from, as "中止" puts it back.
void TreeViewFormWindow::OnQueryUnload(bool&, int16_t) { PutBackDisarmedCut(); }

void TreeViewFormWindow::NodeClicked(platform::TreeNode& node) {
  const int32_t row = node.Index();
  const SelectionState found = TakeSelection();
  CurrentNode = LastClickedNode = SubtreeStartRow = static_cast<float>(row);
  Text1.SetText(platform::IntegerToText(row));
  const int16_t type = IsModelRow(row) ? ElementTable(row).ElementType : int16_t(0);
  Text5.SetText(IsSolidNode(type) ? platform::SingleToText(SolidNumberOf(row)) : "0");
  if (row == 1) {  // refused: the picked row stays
    Refuse(msg::kBadSelection);
    return;
  }
  if (!IsModelRow(row)) return;
  if (type <= TypeMember) PickRow(row, PickedBy::TreeClick);
  bool taken = true;
  if (CopyPasteMode == 1) taken = CopyPasteClick(row);
  if (ContinuousMoveMode == 1) taken = MoveClick(row);
  // A refusal leaves the pick as the click found it; the tree stays on the
  // node clicked, as after a click on the root.
  if (!taken) {
    GiveBackPick(found);
    ShowPickGivenBack(found.markedRow);
  }
  ShowArmedClickMode();  // a paste the target refuses ends its mode
}

bool TreeViewFormWindow::CopyPasteClick(int32_t row) {
  if (TreeClickPending == 0) {
    const bool copied = CopyRowsToClipboardForPaste(row, TakeSourceSubtree(row));
    if (copied) TreeClickPending = 1;
    ShowRowCount(Text3);
    return copied;
  }
  if (IsCloneRow(row)) {
    return Refuse(msg::kCannotCopyOntoClone);
  }
  // A group node as target has had its child count raised by the paste
  // itself; the row counters already count the pasted rows.
  const bool pasted = PasteCopiedSubtree();
  if (pasted) {
    RefreshTreeView();
    TreeClickPending = 0;
    const ElementRecord& target = ElementTable(row);
    RebuildBezierSolidOfTarget(row);
    if (PastePlacement == 1 && target.ElementType == TypeElement && target.TreeLevel > 2)
      CountChildForGroupAbove(row);
  }
  RebuildCloneLinkIndex();
  ShowChangedModel();
  return pasted;
}

bool TreeViewFormWindow::MoveClick(int32_t row) {
  if (TreeClickPending == 0) {
    const int16_t type = ElementTable(row).ElementType;
    if (!RowMayLeaveItsSolid(row)) return false;
    // The solid a cut ring leaves, taken while the ring still names it.
    const int32_t owner = type == TypeMember ? ParentRowOf(row) : 0;
    if (!CopyRowsToClipboard(row, TakeSourceSubtree(row), ClipboardUse::Cut)) return false;
    CurrentNode = static_cast<float>(row);
    if (!DeleteSelectedRows()) return true;
    TreeView1.Remove(static_cast<int16_t>(row));
    // The cut member is a plain element in the clipboard; its solid is made
    // again from the members left.
    RemakeBezierSolid(owner);
    TreeClickPending = 1;
    ShowChangedModel();  // the cut rows named by the boxes are gone
    SealCutRecord();  // what the whole cut changed, for a put-back
    return true;
  }
  // A refused target gets the model back as the cut found it; only rows
  // placed among a solid's rings make the solid again.
  const bool placed = PasteSubtree();
  RefreshTreeView();
  TreeClickPending = 0;
  CollectSubtreeOfRow(row);
  if (placed) RebuildBezierSolidOfTarget(row);
  RebuildCloneLinkIndex();
  ShowChangedModel();
  // Refused, the cut went back with the selection it found.
  if (!placed) ShowSelectionCutFound();
  return true;
}

}  // namespace selkirn
