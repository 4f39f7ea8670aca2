#include "files/file_guard.h"

#include <cmath>

#include "files/file_messages.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"

namespace selkirn {

int32_t CountIn(float value, int32_t limit, const char* reasonAbove) {
  if (!std::isfinite(value) || value < 0 || value != std::floor(value)) throw FileRefusal{msg::kReasonBadCount};
  if (value > static_cast<float>(limit)) throw FileRefusal{reasonAbove};
  return static_cast<int32_t>(value);
}

bool WriteWholeFile(const std::string& path, const std::function<void(int16_t)>& body) {
  int16_t fileNumber = 0;
  try {
    fileNumber = platform::FreeFile();
    platform::Open(path, platform::FileMode::Output, fileNumber);
    body(fileNumber);
    platform::Close(fileNumber);  // the rename over the old file happens here
    return true;
  } catch (const platform::RuntimeError& error) {
    if (fileNumber != 0) platform::Abandon(fileNumber);
    std::string text = msg::kSaveFailed;
    if (error.Number() == platform::ErrPathNotFound) text = std::string(msg::kFolderMissing) + text;
    platform::MsgBox(text, platform::vbOKOnly);
    return false;
  }
}

const char* ReadFailureReason(const platform::RuntimeError& error) {
  switch (error.Number()) {
    case platform::ErrTypeMismatch: return msg::kReasonNotNumber;
    case platform::ErrInputPastEnd: return msg::kReasonEarlyEnd;
    case platform::ErrOverflow: return msg::kReasonOutOfRange;
    case platform::ErrSubscript: return msg::kReasonOutOfRange;
    default: return msg::kReasonCannotOpen;
  }
}

double InputMixedNumber(int16_t fileNumber) {
  const platform::Variant v = platform::InputVariant(fileNumber);
  if (v.IsString()) platform::Raise(platform::ErrTypeMismatch);
  return v.ToDouble();
}

bool OnlyBlankLinesLeft(int16_t fileNumber) {
  while (!platform::Eof(fileNumber)) {
    if (!platform::Trim(platform::LineInput(fileNumber)).empty()) return false;
  }
  return true;
}

}  // namespace selkirn
