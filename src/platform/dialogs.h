// Message boxes and input boxes.
#pragma once
#include <cstdint>
#include <string>

namespace selkirn::platform {

// Buttons, icons and default button of MsgBox, added together.
enum MsgBoxStyle : int32_t {
  vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
  vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
// What MsgBox returns.
enum MsgBoxResult : int16_t { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5,
                              vbYes = 6, vbNo = 7 };

// Shows a modal message box and returns the button pressed. A box without a
// title shows the program's title.
int16_t MsgBox(const std::string& prompt, int32_t style = vbOKOnly, const std::string& title = "");
// Shows a modal input box; returns the text, or "" on Cancel.
std::string InputBox(const std::string& prompt, const std::string& title = "",
                     const std::string& defaultText = "");

// The buttons of a style, in order, and the default answer.
int ButtonCount(int32_t style);
int16_t ButtonResult(int32_t style, int buttonNumber);  // 0-based
int16_t DefaultResult(int32_t style);

}  // namespace selkirn::platform
