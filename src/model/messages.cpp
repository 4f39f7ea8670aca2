/*
 * Turns a refusal into a bool that a command can return at once. MapSettingsFit leaves the message
 * to MapSettingsRefused, so it is shown once.
 */
#include "model/messages.h"

#include "model/tables.h"
#include "platform/dialogs.h"

namespace selkirn {

bool Refuse(const char* text) {
  platform::MsgBox(text, platform::vbOKOnly);
  return false;
}

bool MapSettingsRefused(int32_t row) {
  if (!IsModelRow(row) || RowHoldsNodeParameters(row)) return false;
  Refuse(msg::kMapOnlyOnNodes);
  return true;
}

bool MapSettingsFit(int32_t row) { return !MapSettingsRefused(row) && RowHoldsNodeParameters(row); }

}  // namespace selkirn
