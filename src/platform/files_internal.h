// Pieces shared by the file layer's own sources; not for the program.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace selkirn::platform::files_detail {

// A program path taken apart: its drive's Linux folder and the path below.
struct ResolvedPath {
  bool driveExists = false;  // false: the drive letter maps to nothing
  char drive = 'C';          // upper-case letter
  std::string root;          // the drive's Linux folder, no trailing "/"
  std::vector<std::string> names;  // the names below the root, "." and ".." applied
  std::string full;          // root + "/" + names, case-resolved where they exist
};

// Resolves a program path against the current drive and folder.
ResolvedPath Resolve(std::string_view programPath);
// As Resolve, but an unknown drive raises ErrDeviceUnavailable.
std::string ResolveOrRaise(std::string_view programPath);
// Splits "folder\name" at the last separator; the folder part keeps its
// drive and may be "" (current folder) or a drive alone ("c:").
void SplitLastName(std::string_view programPath, std::string& folder, std::string& name);

// The decoded text of a file open for input and how far it has been read.
struct InputBuffer {
  std::string text;  // UTF-8
  size_t pos = 0;    // byte offset of the next character to read
};
// The input buffer of a file open for Input; raises ErrBadFileNumber or
// ErrBadFileMode otherwise.
InputBuffer& InputOf(int16_t fileNumber);

// True when the Linux path is a folder.
bool IsFolder(const std::string& linuxPath);
// Orders names ignoring ASCII case (ties by bytes).
bool LessIgnoringCase(const std::string& a, const std::string& b);

// Raises a desktop error that has no name in ErrorNumber.
[[noreturn]] void RaisePathAccess();  // 75
[[noreturn]] void RaiseDeviceIo();    // 57

// Writes the bytes to a temporary file beside the target and renames it
// over the target once complete, the target's permissions kept: a failure
// leaves the old file as it was and raises.
void ReplaceFile(const std::string& linuxTarget, std::string_view bytes);

// Makes the temporary file of a save of `name` in `folder` (a short hidden
// name of its own, save_temporaries.cpp), locked for as long as the
// returned descriptor stays open; -1 when it cannot be made. `path`
// receives its Linux path.
int CreateHeldTemporary(const std::string& folder, const std::string& name, std::string& path);
// Removes the temporaries of saves of `name` in `folder` that no running
// save holds: those of saves that were killed.
void RemoveAbandonedTemporaries(const std::string& folder, const std::string& name);

// CP932 on disk, UTF-8 in memory. Characters that CP932 lacks become "?",
// and so do bytes that are no CP932 character.
std::string Utf8ToCp932(std::string_view utf8);
// True when every byte is ASCII (the same in both encodings).
bool IsAscii(std::string_view s);
std::string Cp932ToUtf8(std::string_view cp932);

}  // namespace selkirn::platform::files_detail
