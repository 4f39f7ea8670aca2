/*
 * Arms the edit modes that a later mouse action or numeric dialog carries out, and runs the mirror
 * copy and the placement resets at once. The starters share one course: clear the marks of the
 * armed mode, show the status, set EditMode, then box the target. Element edits take SelectedRow
 * as it stands, while object and node edits first pick CurrentNode and so change SelectedRow. The
 * numeric node edits pass through the same node start before their dialog opens.
 */
#include "editing/edit_commands.h"

#include "editing/edit_boxes.h"
#include "editing/mirror_copy.h"
#include "editing/node_bounds.h"
#include "editing/node_numeric_dialogs.h"
#include "editing/numeric_dialogs.h"
#include "editing/object_bounds.h"
#include "editing/point_memory.h"
#include "interaction/picked_row.h"
#include "interaction/top_view_state.h"
#include "model/bounds.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "views/form1.h"
#include "views/mode_arming.h"
#include "views/redraw.h"
#include "views/view_mapping.h"

namespace selkirn {

//-----------------------------------------------------------------------------
// [SECTION] Edit menu and node commands
//-----------------------------------------------------------------------------

namespace {

const char* ObjectEditText(int16_t mode) {
  switch (mode) {
    case ModeMoveObject: return "現在選択されている物体を移動させる";
    case ModeRotateObject: return "現在選択されている物体を回転させる";
    case ModeScaleObject: return "現在選択されている物体の拡大縮小をする";
    case ModeCopyObject: return "現在選択されている物体を複写する";
    case ModePlaceObject: return "現在選択されている物体を配置する";
    default: return "";
  }
}

}  // namespace

namespace {

void StartElementEdit(int16_t mode, const char* status) {
  ClearArmedModeMarks();
  ShowStatus(status);
  EditMode = mode;
  const int32_t r = ToIndex(SelectedRow);
  if (IsTableRow(r)) {
    CurrentPointCount = PointCountOf(r);
    // The offset has to be this row's before the boxes are drawn, since their corners are mapped
    // relative to it.
    SetRowOffsetOf(r);
    RunningBox box;
    box.Start(PointTable(r, 1), PointTable(r, 1));
    // Point 1 has already seeded the box, so the loop begins at 2 and a row of one point gives a
    // box without size.
    for (int32_t i = 2; i <= PointSlotsOf(r); ++i) box.Take(PointTable(r, i), PointTable(r, i));
    SetAndDrawEditBoxes(box.min, box.max);
  }
  EditModeStep = 1;
}

}  // namespace

void StartElementMove() { StartElementEdit(ModeMoveElement, "選択された要素（連続線、ポリゴン）の移動を行う"); }
void StartElementScale() {
  StartElementEdit(ModeScaleElement, "選択された要素（連続線、ポリゴン）の拡大縮小を行う");
}
void StartElementRotate() {
  StartElementEdit(ModeRotateElement, "選択された要素（連続線、ポリゴン）の回転を行う");
}
void StartElementCopy() { StartElementEdit(ModeCopyElement, "選択された要素（連続線、ポリゴン）の複写を行う"); }

void StartObjectEdit(int16_t mode) {
  ClearArmedModeMarks();
  ShowStatus(ObjectEditText(mode));
  EditMode = mode;
  DragState = 0;
  // The pick makes CurrentNode the SelectedRow that the bounds call below reads; in the other
  // order the previously selected row would be boxed.
  PickRow(ToIndex(CurrentNode), PickedBy::NodeCommand);
  // A refused object leaves no mode armed with another edit's click count.
  if (!MarkObjectBounds(SelectedRow)) EditMode = ModeIdle;
}

namespace {

const char* NodeEditText(int16_t mode) {
  switch (mode) {
    case ModeCopyNode: return "現在選択されているノード（子含む）を複写する";
    case ModeMoveNode: return "現在選択されているノード（子含む）を移動させる";
    case ModeScaleNode: return "ノードの拡大縮小を行なう";
    case ModeRotateNode: return "ノードの回転を行なう";
    case ModeMoveNodeNumeric: return "現在選択されているノード（子含む）を数値指定で移動させる";
    case ModeCopyNodeNumeric: return "現在選択されているノード（子含む）を複写する（回数指定）";
    case ModeRotateNodeNumeric: return "現在選択されているノード（子含む）を回転する";
    case ModeScaleNodeNumeric: return "現在選択されているノード（子含む）を拡大または縮小する（倍率指定）";
    default: return "";
  }
}

}  // namespace

void StartNodeEdit(int16_t mode) {
  ClearArmedModeMarks();
  ShowStatus(NodeEditText(mode));
  EditMode = mode;
  DragState = 0;
  PickRow(ToIndex(CurrentNode), PickedBy::NodeCommand);
  MarkNodeBounds(SelectedRow);
}

void MirrorCopySelectedObject() {
  ShowStatus("現在選択されている物体のミラー複写を行なう");
  // Taken before the copy, so that the rows it adds at the end can be told from the old ones: if
  // RowCount goes from 40 to 46, rows 41 to 46 are measured below. If no row is added the range is
  // 41 to 40, which holds none.
  const int32_t rowsBefore = ToIndex(RowCount);
  MirrorCopyBySelectedLine(CurrentNode, SelectedRow, LinePickView);
  RebuildNodeTree();
  MeasureRowBoxes(rowsBefore + 1, ToIndex(RowCount));
}

void ShowPartialCopyWindow() {
  Form20.Show();
  Form20.Text(3).SetText(CopySourceSet ? platform::DoubleToText(CopySourceRow) : "");  // empty until remembered
  Form20.Text(4).SetText(platform::DoubleToText(SelectedRow));
}

namespace {

// The edit menu's object edits (items 1 to 6).
constexpr int16_t kObjectEditModes[] = {ModeMoveObject, ModeRotateObject, ModeScaleObject,
                                        ModeScaleObject, ModeCopyObject, ModePlaceObject};
// Items 8 to 11, the numeric node edits: the mode, then the dialog; the
// rotation and the scale work about the centre of the node's box.
void StartNumericNodeEdit(int16_t index) {
  const struct {
    int16_t mode;
    platform::Form* dialog;
  } items[] = {{ModeMoveNodeNumeric, &Form28}, {ModeCopyNodeNumeric, &Form29},
               {ModeRotateNodeNumeric, &Form30}, {ModeScaleNodeNumeric, &Form31}};
  // The table starts at menu item 8, so item 10 reads entry 2, the rotation with Form30. An index
  // outside 8 to 11 would read past the table; EditMenuItemClick checks the range before calling.
  const auto& item = items[index - 8];
  StartNodeEdit(item.mode);
  const int32_t node = ToIndex(CurrentNode);
  if (index >= 10 && IsModelRow(node)) {
    // The middle of the box as the views draw it, each row placed by its
    // Position: the transform takes each row's Position off this centre.
    RunningBox placed;
    // The returned box is not used; the centre comes from the second box, which the call fills
    // with the rows as placed.
    MeasureSubtreeBounds(node, &placed);
    const Point3 centre = placed.Middle();
    NodeCentreX = centre.X, NodeCentreY = centre.Y, NodeCentreZ = centre.Z;
  }
  // Shown last, so the mode, the node's box and, for items 10 and 11, the centre are already set
  // when the dialog opens.
  item.dialog->Show();
}

}  // namespace

void EditMenuItemClick(int16_t index) {
  if (index >= 1 && index <= 6) {
    // Item 1 reads entry 0; items 3 and 4 both start ModeScaleObject. An index that fits no branch
    // does nothing.
    StartObjectEdit(kObjectEditModes[index - 1]);
  } else if (index == 7) {
    MirrorCopySelectedObject();
  } else if (index >= 8 && index <= 11) {
    StartNumericNodeEdit(index);
  }
}

//-----------------------------------------------------------------------------
// [SECTION] Placement resets
//-----------------------------------------------------------------------------

void MoveSelectedElementToOrigin() {
  const int32_t row = ToIndex(SelectedRow);
  ShowStatus("選択された要素（連続線、ポリゴン）の配置を原点にする");
  // Only the Position changes; the row's points keep their stored coordinates.
  if (IsTableRow(row)) ElementTable(row).Position = {0, 0, 0};
  RedrawFourViews();
}

void ResetSolidPlacement() {
  ShowStatus("現在選定のノード立体の配置を原点に戻す");
  const int32_t row = ToIndex(CurrentNode);
  // The row range is tested first, so the element type is read only from a row inside the table.
  if (!IsTableRow(row) || !IsSolidNode(ElementTable(row).ElementType)) {
    platform::MsgBox("対象は物体です、要素の場合は別コマンド");
    return;
  }
  ElementTable(row).Position = {0, 0, 0};
  RedrawFourViews();
}

}  // namespace selkirn
