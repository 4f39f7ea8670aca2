// The numeric move and copy of the selected element by the main window's
// three offset boxes.
#include "editing/element_offsets.h"

#include "editing/element_view_edits.h"
#include "editing/typed_numbers.h"
#include "interaction/top_view_state.h"
#include "model/bounds.h"
#include "model/messages.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "platform/text.h"
#include "views/form1.h"
#include "views/mode_arming.h"
#include "views/persp.h"
#include "views/redraw.h"
#include "views/redraw_polyline.h"
#include "views/view_mapping.h"

namespace selkirn {
bool IsNumericTarget(int32_t row) { return IsElementEditRow(row) || Refuse(kNoElementSelected); }

void MoveElementByOffset(double dx, double dy, double dz, double rowValue) {
  const int32_t row = ToIndex(rowValue);
  if (!IsElementEditRow(row)) return;
  const int32_t n = PointSlotsOf(row);
  for (int32_t k = 1; k <= n; ++k) {
    Point3& p = PointTable(row, k);
    p = {float(p.X + dx), float(p.Y + dy), float(p.Z + dz)};
  }
  CurrentPointCount = float(n);
  MeasureRowBoxes(row, row);
  RedrawOrthoViews();
}

void CopyElementByOffset(double dx, double dy, double dz, double rowValue) {
  const int32_t row = ToIndex(rowValue);
  if (!InsertElementCopy(row)) return;
  const int32_t copy = row + 1;
  const int32_t n = PointSlotsOf(copy);
  for (int32_t k = 1; k <= n; ++k) {
    Point3& p = PointTable(copy, k);
    p = {float(p.X + dx), float(p.Y + dy), float(p.Z + dz)};
  }
  for (const ViewDescriptor* v : {&TopView(), &FrontView(), &SideView()})
    DrawEditedOutline(*v, copy, true, platform::RGB(255, 0, 0));
  MeasureRowBoxes(copy, copy);
  for (ViewEditState* e : {&TopEdit(), &FrontEdit(), &SideEdit()}) DrawTwoClickMarks(*e);
  RebuildNodeTree();
  ShowChangedModel();  // the perspective view and the row count show the copy too
}

void MoveSelectedElementNumerically() {
  ClearArmedModeMarks();  // it ends the mode armed, moved or refused
  ShowStatus("要素の数値移動を行う");
  const int32_t row = ToIndex(SelectedRow);
  // Every box is read first: one that holds no number refuses the move.
  if (IsNumericTarget(row))
    if (const auto d = TypedNumbers({&Form1.Text17, &Form1.Text18, &Form1.Text24})) {
      MoveElementByOffset((*d)[0], (*d)[1], (*d)[2], row);
      RedrawOrthoViews();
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
