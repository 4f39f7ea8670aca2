// Stand-in until the element edits of the views are built: the two engines
// of the numeric move and copy, as the numeric commands need them.
#include <algorithm>

#include "editing/element_offsets.h"
#include "editing/object_rows.h"
#include "model/bounds.h"
#include "model/row_ops.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "platform/dialogs.h"
#include "views/redraw.h"
#include "views/view_mapping.h"

namespace selkirn {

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

}  // namespace selkirn
