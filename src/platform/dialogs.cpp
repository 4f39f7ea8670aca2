/*
 * Turns message and input box calls into requests to the current front end and works out which
 * buttons a style shows. The low three bits of a style pick the button set, bits 8 and 9 the
 * default button. The lookups share one rule: a number out of range falls back to the first
 * button.
 */
#include "platform/dialogs.h"

#include "platform/frontend.h"

namespace selkirn::platform {

int ButtonCount(int32_t style) {
  switch (style & 7) {
    case vbOKOnly: return 1;
    case vbOKCancel: case vbYesNo: case vbRetryCancel: return 2;
    case vbAbortRetryIgnore: case vbYesNoCancel: return 3;
    default: return 1;
  }
}

int16_t ButtonResult(int32_t style, int buttonNumber) {
  static const int16_t kButtons[6][3] = {
      {vbOK, vbOK, vbOK},         {vbOK, vbCancel, vbCancel}, {vbAbort, vbRetry, vbIgnore},
      {vbYes, vbNo, vbCancel},    {vbYes, vbNo, vbNo},        {vbRetry, vbCancel, vbCancel},
  };
  int kind = style & 7;
  if (kind > 5) kind = 0;
  if (buttonNumber < 0 || buttonNumber >= ButtonCount(style)) buttonNumber = 0;
  return kButtons[kind][buttonNumber];
}

int16_t DefaultResult(int32_t style) {
  // For example, 260 (vbYesNo + vbDefaultButton2) gives n = 1 and vbNo; 516 gives n = 2, past two
  // buttons, so vbYes.
  int n = (style & 0x300) >> 8;
  if (n >= ButtonCount(style)) n = 0;
  return ButtonResult(style, n);
}

int16_t MsgBox(const std::string& prompt, int32_t style, const std::string& title) {
  MsgBoxRequest r{prompt, style, title.empty() ? AppTitle() : title};
  BeforeDesktop();
  return CurrentFrontEnd().ShowMessage(r);
}

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
  BeforeDesktop();
  auto answer = CurrentFrontEnd().ShowInput(prompt, title.empty() ? AppTitle() : title, defaultText);
  return answer ? *answer : std::string();
}

}  // namespace selkirn::platform
