// The file layer: program paths, folders and numbered files.
//
// The program speaks in desktop paths ("C:\Selkirn\GXDAT\a.txt", "..\x").
// A drive letter stands for a Linux folder: C: is $SELKIRN_DRIVE_C or the
// home folder, D: is $SELKIRN_DRIVE_D or the shipped data folder, any other
// letter X: exists only when $SELKIRN_DRIVE_X is set. The environment is read
// on every call, so tests can point the drives at fresh folders. Each name is
// looked up case-insensitively when the exact spelling is absent.
//
// Text files are numbered (#1..#511) as on the desktop, CP932 with CR LF on
// disk and UTF-8 in memory. A file opened for output or append is written to
// a temporary file beside the target and renamed over it on Close, so a save
// that fails half-way leaves the old file as it was.
//
// Index of this header:
//   [SECTION] Paths and the current folder
//   [SECTION] Folders and listings
//   [SECTION] Numbered files
//   [SECTION] Writing items and lines
//   [SECTION] Reading items and lines
//   [SECTION] Binary reads
//   [SECTION] Data folders
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "platform/variant.h"

namespace selkirn::platform {

//-----------------------------------------------------------------------------
// [SECTION] Paths and the current folder
//-----------------------------------------------------------------------------

// The Linux path of a program path. Names that exist in another letter case
// take the spelling on disk; missing ones keep the spelling given. An unknown
// drive raises ErrDeviceUnavailable.
std::string MapPath(std::string_view programPath);
// The program path ("C:\Selkirn\GXDAT") of a Linux path under a drive's
// folder; a path under no drive comes back unchanged.
std::string ToProgramPath(std::string_view linuxPath);
// The whole program path a name means now ("C:\Selkirn\GXDAT\a.txt"):
// its drive, or the current one, and its folders from the root, read
// against the current folder of that drive, "." and ".." applied. Names
// that exist take the spelling on disk. Never raises.
std::string FullPath(std::string_view programPath);
// True when both paths name one existing file (or folder).
bool SameFile(std::string_view programPath1, std::string_view programPath2);

// Makes the drive of "c", "c:" or "C:\..." current; "" changes nothing.
void ChDrive(std::string_view drive);
// Sets the current folder of the path's drive (not the current drive).
// A folder that does not exist raises ErrPathNotFound.
void ChDir(std::string_view programPath);
// The current folder of a drive ("C:\Selkirn\GXDAT", "C:\" at the root);
// without a drive, that of the current drive.
std::string CurDir(std::string_view drive = {});
// The longest name of a file or folder on disk, in bytes of its UTF-8
// spelling (the folders' limit on Linux): about 85 Japanese characters.
inline constexpr size_t kLongestName = 255;

// A drive as the user sees it: "C:" for 'c' or 'C'.
std::string DriveName(char letter);
// The current drive as "C:".
std::string CurDrive();

//-----------------------------------------------------------------------------
// [SECTION] Folders and listings
//-----------------------------------------------------------------------------
// Names starting with "." count as hidden and are never listed.

// "C:", "D:", ... for every drive whose folder exists.
std::vector<std::string> ListDrives();
// The subfolders of a folder, sorted case-insensitively.
std::vector<std::string> ListFolders(std::string_view programFolder);
// The files of a folder matching a pattern such as "*.*", "*.txt;*.dat" or
// "a?c.*" (case-insensitive; "x.*" also matches "x" without a dot), sorted
// case-insensitively. A missing folder raises ErrPathNotFound.
std::vector<std::string> ListFiles(std::string_view programFolder, std::string_view pattern);
// True when the pattern matches a name ("*", "?" and ";" as above).
bool MatchesPattern(std::string_view name, std::string_view pattern);
// True when at least one listed file matches the path, whose last name may
// hold wildcards (and is trimmed, and passes over hidden names, as listings
// do). For a pattern only: never to ask whether one named file is there.
// Never raises.
bool FileExists(std::string_view programPath);
// True when something other than a folder is at exactly the path: the last
// name is taken as written, blanks, a leading "." and "*" included, and
// only its letter case is looked up as for every path. This is the test
// before a write or a read of one named file. Never raises.
bool IsFile(std::string_view programPath);
// Creates one folder; its parent must exist.
void MkDir(std::string_view programPath);
// Creates a folder with every missing parent; an existing one is fine.
void EnsureFolder(std::string_view programPath);
// Deletes the files matching a path (wildcards allowed); none raises
// ErrFileNotFound.
void Kill(std::string_view programPath);

//-----------------------------------------------------------------------------
// [SECTION] Numbered files
//-----------------------------------------------------------------------------

constexpr int16_t MaxFileNumber = 511;

enum class FileMode { Input, Output, Append, Binary };

// The lowest file number not in use.
int16_t FreeFile();
// Input reads a text file (missing: ErrFileNotFound); Output starts it empty;
// Append keeps what it holds; Binary reads bytes. A number in use raises
// ErrFileAlreadyOpen, as does a file already open for writing.
void Open(std::string_view programPath, FileMode mode, int16_t fileNumber);
// Closes a file; written files replace their target now. A number not open
// is ignored.
void Close(int16_t fileNumber);
void CloseAll();
// Closes a file dropping what was written to it: the target stays untouched.
void Abandon(int16_t fileNumber);
// Abandons every file open for writing and closes the others; for the
// failure path, so that no half-written file replaces an old one.
void AbandonAll();
// True when nothing is left to read.
bool Eof(int16_t fileNumber);
// The file's length in bytes on disk (for output: written so far).
int64_t Lof(int16_t fileNumber);

//-----------------------------------------------------------------------------
// [SECTION] Writing items and lines
//-----------------------------------------------------------------------------

// One item of a written line: a number in its type's text form, a string
// in double quotes (no escaping), or nothing (an empty Variant). A number
// that is not finite is written as the largest Single of its sign (no
// number as 0), so that what is written reads back.
class Item {
 public:
  Item(int16_t v);             // NOLINT: items are listed inline
  Item(int32_t v);             // NOLINT
  Item(float v);               // NOLINT
  Item(double v);              // NOLINT
  Item(const Variant& v);      // NOLINT
  Item(const char* s) : kind_(Kind::Text), text_(s) {}        // NOLINT
  Item(std::string_view s) : kind_(Kind::Text), text_(s) {}   // NOLINT
  Item(const std::string& s) : kind_(Kind::Text), text_(s) {} // NOLINT
  template <size_t N>
  Item(const FixedString<N>& s) : kind_(Kind::Text), text_(s.str()) {}  // NOLINT

  // The item as it stands in the file.
  std::string Text() const;
  // Appends that text to `out`.
  void AppendTo(std::string& out) const;

 private:
  enum class Kind { Nothing, Number, Text };
  Kind kind_;
  std::string text_;  // a number already in its text form
};

// Writes the items as one line: separated by commas, ended by CR LF.
void WriteItems(int16_t fileNumber, std::initializer_list<Item> items);
// The same for a line built up in a loop.
void WriteItems(int16_t fileNumber, const std::vector<Item>& items);
// Writes the text as it is and a line end.
void PrintLine(int16_t fileNumber, std::string_view text);

// Lines made apart from any file, byte for byte as WriteItems writes them,
// for WriteLines to write later: the lines of a big file can be made on
// several threads.
class ItemLines {
 public:
  void Add(std::initializer_list<Item> items);
  void Clear() { bytes_.clear(); }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};
// Writes the lines as they stand.
void WriteLines(int16_t fileNumber, const ItemLines& lines);

//-----------------------------------------------------------------------------
// [SECTION] Reading items and lines
//-----------------------------------------------------------------------------
// An item ends at a comma or a line end; blanks before it are skipped. A
// quoted item runs to the next quote, and what follows up to the separator
// is dropped; an unquoted one loses its trailing blanks. An empty item is 0
// for a number; text that is no number raises ErrTypeMismatch; reading at
// the end of the file raises ErrInputPastEnd.

float InputSingle(int16_t fileNumber);
double InputDouble(int16_t fileNumber);
int16_t InputInteger(int16_t fileNumber);  // rounded half to even; out of range raises
int32_t InputLong(int16_t fileNumber);
std::string InputString(int16_t fileNumber);
// An empty item gives Empty, a number Double, anything else String.
Variant InputVariant(int16_t fileNumber);
// One whole line without its line end.
std::string LineInput(int16_t fileNumber);

// A place in the text of a file open for Input, read apart from the file's
// own position, item by item exactly as InputSingle, InputInteger and
// InputString read there: the stretches of a big file can be read on
// several threads at once. Valid while the file stays open.
class InputCursor {
 public:
  explicit InputCursor(int16_t fileNumber);  // at the file's position
  float Single();
  int16_t Integer();
  std::string String();
  // Steps past the next n line feeds; false (not moved) when the text ends first.
  bool SkipLines(int64_t n);
  size_t Position() const { return pos_; }
  void MoveTo(size_t position) { pos_ = position; }

 private:
  friend void SetInputPosition(int16_t fileNumber, const InputCursor& cursor);
  const std::string* text_;
  size_t pos_;
};
// Moves the file's position to the cursor's.
void SetInputPosition(int16_t fileNumber, const InputCursor& cursor);

//-----------------------------------------------------------------------------
// [SECTION] Binary reads
//-----------------------------------------------------------------------------

// Reads n bytes from the 1-based byte position (-1: where the last read
// ended). Bytes past the end of the file read as 0.
void GetBytes(int16_t fileNumber, int64_t position1, void* dst, size_t n);

// Little-endian fields of a byte record.
inline uint16_t ReadUInt16LE(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline int16_t ReadInt16LE(const uint8_t* p) { return static_cast<int16_t>(ReadUInt16LE(p)); }
inline uint32_t ReadUInt32LE(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline int32_t ReadInt32LE(const uint8_t* p) { return static_cast<int32_t>(ReadUInt32LE(p)); }

//-----------------------------------------------------------------------------
// [SECTION] Data folders
//-----------------------------------------------------------------------------

// Creates the program's fixed folders on drive C: that are missing
// (Selkirn\GXDAT with syadat, mapfile, bmp, Xtest; Selkirn\CGXDAT\flyData).
// Returns false when one could not be made; that is not fatal.
bool EnsureDataFolders();

}  // namespace selkirn::platform
