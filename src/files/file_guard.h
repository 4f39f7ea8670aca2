// The safe way in and out of the file layer for the file commands.
//
// A write goes through the layer's temporary file: it replaces the target
// only when everything was written, and a failure discards it and tells the
// user. A read refusal carries the sentence fragment that says why.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/runtime.h"

namespace selkirn {

// Writes a file by `body` (given the file number). On any failure the
// partial file is dropped, the message box says the file was not saved,
// and the result is false.
bool WriteWholeFile(const std::string& path, const std::function<void(int16_t)>& body);

// The one check of a name every save makes before anything is written:
// the typed name part (what follows the last folder or drive) must hold
// more than blanks (half- or full-width) and dots before its ending (the
// last "." and what follows), no part may hold a wildcard, and no part of
// the name as written (`written`, the typed one with the ending the save
// adds) may be longer than a folder holds. False, after the message that
// says why, for a name no file can have.
bool NameCanBeSaved(const std::string& typed, const std::string& written);
// The length part of that check alone, for a file whose name the program
// makes from a typed one: false, after the message that the name is too
// long, when a folder or file name of `written` is longer than a folder
// holds.
bool NameFitsFolders(const std::string& written);

// The one question before a save replaces a file: true when nothing is at
// exactly `path` (whatever its name starts with), when `path` is `ownFile`
// (the file this save writes anyway, "" for none), or when the user answers
// はい to "同名のファイルがあります。上書きしますか？", whose default is いいえ.
bool MayReplaceFile(const std::string& path, const std::string& ownFile = "");

// A value of a file that the tables cannot take; `reason` is one of the
// msg::kReason texts.
struct FileRefusal {
  const char* reason;
};

// A whole number of 0..limit held in a single, or a refusal: reasonAbove
// past the limit, the bad-count reason for anything else.
int32_t CountIn(float value, int32_t limit, const char* reasonAbove);

// The reason text for a failure of the file layer while reading.
const char* ReadFailureReason(const platform::RuntimeError& error);

// Reads a number item into a mixed cell: a number, or 0 for an empty item;
// text raises the type mismatch of a malformed item.
double InputMixedNumber(int16_t fileNumber);

// True when only blank lines are left to read.
bool OnlyBlankLinesLeft(int16_t fileNumber);

}  // namespace selkirn
