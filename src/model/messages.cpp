#include "model/messages.h"

#include "platform/dialogs.h"

namespace selkirn {

bool Refuse(const char* text) {
  platform::MsgBox(text, platform::vbOKOnly);
  return false;
}

}  // namespace selkirn
