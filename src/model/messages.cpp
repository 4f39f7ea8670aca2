#include "model/messages.h"

#include "model/tables.h"
#include "platform/dialogs.h"

namespace selkirn {

bool Refuse(const char* text) {
  platform::MsgBox(text, platform::vbOKOnly);
  return false;
}

bool MapSettingsFit(int32_t row) {
  if (RowHoldsNodeParameters(row)) return true;
  if (IsModelRow(row)) Refuse(msg::kMapOnlyOnNodes);
  return false;
}

}  // namespace selkirn
