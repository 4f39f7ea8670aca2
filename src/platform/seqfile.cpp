// Numbered files: the file table, opening and closing, writing lines and
// reading bytes.
//
//   [SECTION] The file table
//   [SECTION] Opening
//   [SECTION] Closing
//   [SECTION] Writing
//   [SECTION] Binary reads
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>

#include "platform/files.h"
#include "platform/files_internal.h"
#include "platform/runtime.h"
#include "platform/state_reset.h"

namespace selkirn::platform {

using namespace files_detail;

//-----------------------------------------------------------------------------
// [SECTION] The file table
//-----------------------------------------------------------------------------

namespace {

constexpr size_t kFlushSize = 1 << 16;  // bytes of output kept before writing them out

struct OpenFile {
  bool open = false;
  FileMode mode = FileMode::Input;
  std::string target;  // the Linux path the file reads or will replace

  // Input
  InputBuffer input;
  int64_t diskSize = 0;  // bytes on disk, for Lof

  // Output and Append: CP932 bytes go to a temporary file beside the target.
  std::string tempPath;
  FILE* temp = nullptr;
  std::string pending;  // encoded bytes not yet handed to temp
  int64_t written = 0;  // bytes in the file so far, for Lof

  // Binary
  FILE* binary = nullptr;
  int64_t position = 0;  // 0-based offset of the next byte

  bool Writing() const { return mode == FileMode::Output || mode == FileMode::Append; }
};

void Drop(OpenFile& f);

// The table drops unsaved temporary files when the program ends.
struct FileTable {
  std::array<OpenFile, MaxFileNumber + 1> slots;  // slot 0 unused
  ~FileTable() {
    for (OpenFile& f : slots) Drop(f);
  }
};

FileTable g_table;

void CheckNumber(int16_t fileNumber) {
  if (fileNumber < 1 || fileNumber > MaxFileNumber) Raise(ErrBadFileNumber);
}

OpenFile& OpenSlot(int16_t fileNumber) {
  CheckNumber(fileNumber);
  OpenFile& f = g_table.slots[static_cast<size_t>(fileNumber)];
  if (!f.open) Raise(ErrBadFileNumber);
  return f;
}

OpenFile& WritableSlot(int16_t fileNumber) {
  OpenFile& f = OpenSlot(fileNumber);
  if (!f.Writing()) Raise(ErrBadFileMode);
  return f;
}

std::string ParentOf(const std::string& p) {
  const size_t cut = p.find_last_of('/');
  return cut == 0 ? "/" : p.substr(0, cut);
}

}  // namespace

namespace files_detail {
InputBuffer& InputOf(int16_t fileNumber) {
  OpenFile& f = OpenSlot(fileNumber);
  if (f.mode != FileMode::Input) Raise(ErrBadFileMode);
  return f.input;
}
}  // namespace files_detail

int16_t FreeFile() {
  for (int16_t n = 1; n <= MaxFileNumber; ++n)
    if (!g_table.slots[static_cast<size_t>(n)].open) return n;
  Raise(67, "ファイルが多すぎます。");
}

//-----------------------------------------------------------------------------
// [SECTION] Opening
//-----------------------------------------------------------------------------

namespace {

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  bytes.resize(size_t(size));
  in.seekg(0);
  in.read(bytes.data(), size);
  return in.gcount() == size;
}

// A file to read must exist; a missing folder is told apart from a missing file.
void RequireExistingFile(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) Raise(IsFolder(ParentOf(path)) ? ErrFileNotFound : ErrPathNotFound);
  if (S_ISDIR(st.st_mode)) RaisePathAccess();
}

void OpenForInput(OpenFile& f) {
  RequireExistingFile(f.target);
  std::string bytes;
  if (!ReadWholeFile(f.target, bytes)) RaisePathAccess();
  f.diskSize = static_cast<int64_t>(bytes.size());
  // Sequential input ends a file at its first Ctrl-Z, the end mark old
  // editors leave. A byte scan is safe: 0x1A is never part of a CP932
  // double-byte character (trail bytes run from 0x40).
  if (const size_t mark = bytes.find('\x1A'); mark != std::string::npos) bytes.resize(mark);
  // A file of numbers and commas is ASCII: its bytes are its text as they are.
  f.input.text = IsAscii(bytes) ? std::move(bytes) : Cp932ToUtf8(bytes);
  f.input.pos = 0;
}

// Creates the temporary file beside the target, with the target's
// permissions when it exists; Append starts it with the target's bytes.
void OpenForWriting(OpenFile& f) {
  const std::string folder = ParentOf(f.target);
  if (!IsFolder(folder)) Raise(ErrPathNotFound);
  struct stat st;
  const bool exists = stat(f.target.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) RaisePathAccess();

  const std::string name = f.target.substr(folder.size() == 1 ? 1 : folder.size() + 1);
  RemoveAbandonedTemporaries(folder, name);
  std::string pattern;
  const int fd = CreateHeldTemporary(folder, name, pattern);
  if (fd < 0) RaisePathAccess();
  mode_t mode;
  if (exists) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  fchmod(fd, mode);
  f.tempPath = pattern;
  f.temp = fdopen(fd, "wb");
  if (!f.temp) {
    close(fd);
    unlink(f.tempPath.c_str());
    RaisePathAccess();
  }
  f.pending.clear();
  f.written = 0;
  if (f.mode == FileMode::Append && exists) {
    if (!ReadWholeFile(f.target, f.pending)) {
      std::fclose(f.temp);
      unlink(f.tempPath.c_str());
      RaisePathAccess();
    }
    f.written = static_cast<int64_t>(f.pending.size());
  }
}

void OpenForBinary(OpenFile& f) {
  RequireExistingFile(f.target);
  f.binary = std::fopen(f.target.c_str(), "rb");
  if (!f.binary) RaisePathAccess();
  f.position = 0;
}

}  // namespace

void Open(std::string_view programPath, FileMode mode, int16_t fileNumber) {
  CheckNumber(fileNumber);
  OpenFile& f = g_table.slots[static_cast<size_t>(fileNumber)];
  if (f.open) Raise(ErrFileAlreadyOpen);
  const std::string target = ResolveOrRaise(programPath);
  const bool writing = mode == FileMode::Output || mode == FileMode::Append;
  // Reading a file that is being rewritten, or rewriting one twice, would
  // see or lose the other's bytes.
  for (const OpenFile& other : g_table.slots)
    if (other.open && other.target == target && (writing || other.Writing())) Raise(ErrFileAlreadyOpen);

  OpenFile fresh;
  fresh.mode = mode;
  fresh.target = target;
  switch (mode) {
    case FileMode::Input: OpenForInput(fresh); break;
    case FileMode::Output:
    case FileMode::Append: OpenForWriting(fresh); break;
    case FileMode::Binary: OpenForBinary(fresh); break;
  }
  fresh.open = true;
  f = std::move(fresh);
}

//-----------------------------------------------------------------------------
// [SECTION] Closing
//-----------------------------------------------------------------------------

namespace {

bool FlushPending(OpenFile& f) {
  if (f.pending.empty()) return true;
  const bool ok = std::fwrite(f.pending.data(), 1, f.pending.size(), f.temp) == f.pending.size();
  f.pending.clear();
  return ok;
}

// Writes out the temporary file and renames it over the target.
void Commit(OpenFile& f) {
  bool ok = FlushPending(f);
  ok = std::fflush(f.temp) == 0 && ok;
  ok = fsync(fileno(f.temp)) == 0 && ok;  // the bytes are on disk before the rename
  // The file stays open, and so locked, until it is renamed: another save's
  // clean-up never takes it for a killed save's.
  const bool renamed = ok && std::rename(f.tempPath.c_str(), f.target.c_str()) == 0;
  std::fclose(f.temp);
  f.temp = nullptr;
  if (renamed) return;
  unlink(f.tempPath.c_str());
  if (!ok) RaiseDeviceIo();
  RaisePathAccess();
}

void Drop(OpenFile& f) {
  if (f.temp) {
    std::fclose(f.temp);
    unlink(f.tempPath.c_str());
  }
  if (f.binary) std::fclose(f.binary);
  f = OpenFile{};
}

}  // namespace

namespace files_detail {
void ReplaceFile(const std::string& linuxTarget, std::string_view bytes) {
  OpenFile f;
  f.mode = FileMode::Output;
  f.target = linuxTarget;
  OpenForWriting(f);
  f.pending.assign(bytes);
  Commit(f);
}
}  // namespace files_detail

void Close(int16_t fileNumber) {
  CheckNumber(fileNumber);
  OpenFile& f = g_table.slots[static_cast<size_t>(fileNumber)];
  if (!f.open) return;
  if (f.Writing()) {
    OpenFile closing = std::move(f);  // the slot is free whatever the commit does
    f = OpenFile{};
    Commit(closing);
    return;
  }
  Drop(f);
}

void CloseAll() {
  std::exception_ptr first;
  for (int16_t n = 1; n <= MaxFileNumber; ++n) {
    try {
      Close(n);
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

void Abandon(int16_t fileNumber) {
  CheckNumber(fileNumber);
  Drop(g_table.slots[static_cast<size_t>(fileNumber)]);
}

void AbandonAll() {
  for (OpenFile& f : g_table.slots) Drop(f);
}
SELKIRN_STATE_RESET(AbandonAll);

bool Eof(int16_t fileNumber) {
  const OpenFile& f = OpenSlot(fileNumber);
  switch (f.mode) {
    case FileMode::Input: return f.input.pos >= f.input.text.size();
    case FileMode::Binary: return f.position >= Lof(fileNumber);
    default: return true;
  }
}

int64_t Lof(int16_t fileNumber) {
  const OpenFile& f = OpenSlot(fileNumber);
  switch (f.mode) {
    case FileMode::Input: return f.diskSize;
    case FileMode::Binary: {
      struct stat st;
      return fstat(fileno(f.binary), &st) == 0 ? static_cast<int64_t>(st.st_size) : 0;
    }
    default: return f.written;
  }
}

//-----------------------------------------------------------------------------
// [SECTION] Writing
//-----------------------------------------------------------------------------

namespace {

// A number that is not finite is written as the largest Single of its sign,
// one that is no number as 0: the reader refuses "1.#INF", and every file
// the program writes must read back.
std::string NotFiniteText(double v) { return std::isnan(v) ? "0" : SingleToText(std::copysign(FLT_MAX, float(v))); }

}  // namespace

Item::Item(int16_t v) : kind_(Kind::Number), text_(IntegerToText(v)) {}
Item::Item(int32_t v) : kind_(Kind::Number), text_(IntegerToText(v)) {}
Item::Item(float v) : kind_(Kind::Number), text_(std::isfinite(v) ? SingleToText(v) : NotFiniteText(v)) {}
Item::Item(double v) : kind_(Kind::Number), text_(std::isfinite(v) ? DoubleToText(v) : NotFiniteText(v)) {}
Item::Item(const Variant& v)
    : kind_(v.IsEmpty() ? Kind::Nothing : v.IsString() ? Kind::Text : Kind::Number),
      text_(v.IsNumber() && !std::isfinite(v.ToDouble()) ? NotFiniteText(v.ToDouble()) : v.ToText()) {}

std::string Item::Text() const {
  std::string out;
  AppendTo(out);
  return out;
}

void Item::AppendTo(std::string& out) const {
  switch (kind_) {
    case Kind::Nothing: return;
    case Kind::Number: out += text_; return;
    case Kind::Text:
      out += '"';
      out += text_;
      out += '"';
      return;
  }
}

namespace {

// Ends the line that stands in `out` from `start` on: its UTF-8 text is
// turned into CP932 there (numbers and commas are ASCII and stay as they
// are), and the line end follows.
void EndLine(std::string& out, size_t start) {
  const std::string_view utf8 = std::string_view(out).substr(start);
  if (!IsAscii(utf8)) {
    const std::string bytes = Utf8ToCp932(utf8);
    out.resize(start);
    out += bytes;
  }
  out += "\r\n";
}

// The items as one line at the end of `out`: saves write millions of
// lines, and a line built apart would be copied twice.
template <class Items>
void AppendItemLine(std::string& out, const Items& items) {
  const size_t start = out.size();
  bool first = true;
  for (const Item& item : items) {
    if (!first) out += ',';
    item.AppendTo(out);
    first = false;
  }
  EndLine(out, start);
}

// Counts the pending bytes from `start` on as written, and writes them out
// once enough have gathered.
void Pended(OpenFile& f, size_t start) {
  f.written += static_cast<int64_t>(f.pending.size() - start);
  if (f.pending.size() >= kFlushSize && !FlushPending(f)) RaiseDeviceIo();
}

void WriteLine(OpenFile& f, std::string_view utf8) {
  const size_t start = f.pending.size();
  f.pending += utf8;
  EndLine(f.pending, start);
  Pended(f, start);
}

template <class Items>
void WriteItemLine(int16_t fileNumber, const Items& items) {
  OpenFile& f = WritableSlot(fileNumber);
  const size_t start = f.pending.size();
  AppendItemLine(f.pending, items);
  Pended(f, start);
}

}  // namespace

void WriteItems(int16_t fileNumber, std::initializer_list<Item> items) { WriteItemLine(fileNumber, items); }
void WriteItems(int16_t fileNumber, const std::vector<Item>& items) { WriteItemLine(fileNumber, items); }

void PrintLine(int16_t fileNumber, std::string_view text) { WriteLine(WritableSlot(fileNumber), text); }

void ItemLines::Add(std::initializer_list<Item> items) { AppendItemLine(bytes_, items); }

void WriteLines(int16_t fileNumber, const ItemLines& lines) {
  OpenFile& f = WritableSlot(fileNumber);
  const std::string& bytes = lines.Bytes();
  if (bytes.size() < kFlushSize) {
    const size_t start = f.pending.size();
    f.pending += bytes;
    Pended(f, start);
    return;
  }
  // Many lines go out as they stand, after what is pending.
  if (!FlushPending(f) || std::fwrite(bytes.data(), 1, bytes.size(), f.temp) != bytes.size()) RaiseDeviceIo();
  f.written += static_cast<int64_t>(bytes.size());
}

//-----------------------------------------------------------------------------
// [SECTION] Binary reads
//-----------------------------------------------------------------------------

void GetBytes(int16_t fileNumber, int64_t position1, void* dst, size_t n) {
  OpenFile& f = OpenSlot(fileNumber);
  if (f.mode != FileMode::Binary) Raise(ErrBadFileMode);
  if (position1 != -1 && position1 < 1) Raise(63, "レコード番号が不正です。");
  if (position1 != -1) f.position = position1 - 1;
  size_t got = 0;
  if (fseeko(f.binary, static_cast<off_t>(f.position), SEEK_SET) == 0) got = std::fread(dst, 1, n, f.binary);
  std::memset(static_cast<char*>(dst) + got, 0, n - got);  // past the end reads as 0
  f.position += static_cast<int64_t>(n);
}

}  // namespace selkirn::platform
