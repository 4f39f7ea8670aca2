#include "editing/element_offsets.h"

#include <algorithm>

#include "editing/object_rows.h"
#include "editing/typed_numbers.h"
#include "model/messages.h"
#include "model/row_ops.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "model/bounds.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "views/form1.h"
#include "views/persp.h"
#include "views/redraw.h"
#include "views/view_mapping.h"

namespace selkirn {
bool IsNumericTarget(int32_t row) {
  if (IsModelRow(row) && row > 1) {
    const int16_t type = ElementTable(row).ElementType;
    if (type == TypeElement || type == TypeMember) return true;
  }
  return Refuse(kNoElementSelected);
}

void MoveElementByOffset(double dx, double dy, double dz, double rowValue) {
  const int32_t row = ToIndex(rowValue);
  if (!IsTableRow(row)) return;
  MapRowPoints(row, MovedBy(dx, dy, dz));
  CurrentPointCount = PointCountOf(row);
  SetRowOffset(ElementTable(row).Position);
  RedrawOrthoViews();
}

void CopyElementByOffset(double dx, double dy, double dz, double rowValue) {
  const int32_t row = ToIndex(rowValue);
  if (!IsModelRow(row) || !RowsFit(1)) return;  // refused before the owner's count changes
  if (ElementTable(row).ElementType == TypeMember) {
    // The copy joins the solid or group the member belongs to.
    int32_t owner = row - 1;
    for (; owner >= 1; --owner) {
      const int16_t type = ElementTable(owner).ElementType;
      if (type == TypeBezierSolid) {
        platform::MsgBox("ベジェ立体の場合は対応外");
        platform::MsgBox("立体に作成後実行して下さい。");
        return;
      }
      if (type == TypeSolid || type == TypeGroup) break;
    }
    if (owner < 1) {
      platform::MsgBox("構成体が大きすぎます｡");
      EditMode = ModeIdle;
      InputState = 0;
      return;
    }
    ChildCountOf(owner) += 1;
  }
  ShiftElementRows(row + 1, 1);
  MoveRow(row, row + 1);
  MapRowPoints(row + 1, MovedBy(dx, dy, dz));
  UpdateElementBounds(row + 1);
  RebuildNodeTree();  // TreeRowCount, and the clone links of the rows moved on
  RedrawOrthoViews();
}

void MoveSelectedElementNumerically() {
  ShowStatus("要素の数値移動を行う");
  const int32_t row = ToIndex(SelectedRow);
  if (IsNumericTarget(row))
    if (const auto d = TypedNumbers({&Form1.Text17, &Form1.Text18, &Form1.Text24})) {
      MoveElementByOffset((*d)[0], (*d)[1], (*d)[2], row);
      RedrawPerspView();
    }
  InputState = 0;
  EditMode = ModeIdle;
}

void CopySelectedElementNumerically() {
  ShowStatus("移動量数値指定による複写");
  const int32_t row = ToIndex(SelectedRow);
  if (IsNumericTarget(row))
    if (const auto d = TypedNumbers({&Form1.Text17, &Form1.Text18, &Form1.Text24}))
      CopyElementByOffset((*d)[0], (*d)[1], (*d)[2], row);
}

}  // namespace selkirn
