#include "editing/element_offsets.h"

#include "editing/typed_numbers.h"
#include "model/messages.h"
#include "model/state.h"
#include "model/tables.h"
#include "views/form1.h"
#include "views/persp.h"

namespace selkirn {
bool IsNumericTarget(int32_t row) {
  if (IsModelRow(row) && row > 1) {
    const int16_t type = ElementTable(row).ElementType;
    if (type == TypeElement || type == TypeMember) return true;
  }
  return Refuse(kNoElementSelected);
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
