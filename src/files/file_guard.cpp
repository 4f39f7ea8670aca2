#include "files/file_guard.h"

#include <cmath>
#include <string_view>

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

namespace {

// The name part of a typed name: what follows its folder or drive.
std::string LastName(const std::string& typed) {
  const size_t cut = typed.find_last_of("\\/:");
  return cut == std::string::npos ? typed : typed.substr(cut + 1);
}

// The name part without its ending (from its last "."): what names the file.
std::string Stem(const std::string& name) {
  const size_t point = name.rfind('.');
  return point == std::string::npos ? name : name.substr(0, point);
}

// True when the text holds nothing but blanks (half- and full-width) and dots.
bool OnlyBlanksAndDots(const std::string& text) {
  static constexpr std::string_view kFullWidthBlank = "\u3000";
  for (size_t i = 0; i < text.size();) {
    if (text[i] == ' ' || text[i] == '.') {
      ++i;
    } else if (text.compare(i, kFullWidthBlank.size(), kFullWidthBlank) == 0) {
      i += kFullWidthBlank.size();
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

bool NameFitsFolders(const std::string& written) {
  for (size_t start = 0;;) {
    const size_t cut = written.find_first_of("\\/:", start);
    const size_t end = cut == std::string::npos ? written.size() : cut;
    if (end - start > platform::kLongestName) {
      platform::MsgBox(msg::kNameTooLong, platform::vbExclamation);
      return false;
    }
    if (cut == std::string::npos) return true;
    start = cut + 1;
  }
}

bool NameCanBeSaved(const std::string& typed, const std::string& written) {
  // An ending alone (".txt", "   .bmp"), or blanks and dots before it
  // ("..", "　　"), would only leave a hidden, a blank-named or a dots-only
  // file.
  if (OnlyBlanksAndDots(Stem(LastName(typed)))) {
    platform::MsgBox(msg::kNoFileName, platform::vbExclamation);
    return false;
  }
  if (typed.find_first_of("*?") != std::string::npos) {
    platform::MsgBox(msg::kWildcardInName, platform::vbExclamation);
    return false;
  }
  return NameFitsFolders(written);
}

bool MayReplaceFile(const std::string& path, const std::string& ownFile) {
  if (!platform::IsFile(path)) return true;
  if (!ownFile.empty() && platform::SameFile(path, ownFile)) return true;
  // いいえ is the default: a hurried Enter keeps the file.
  const int32_t style = platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2;
  return platform::MsgBox(msg::kReplaceQuestion, style) == platform::vbYes;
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
