// Program paths onto Linux paths, and the current drive and folder.
//
//   [SECTION] Drives
//   [SECTION] Name lookup
//   [SECTION] Resolving a program path
//   [SECTION] Current drive and folder
#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>

#include "platform/files.h"
#include "platform/files_internal.h"
#include "platform/runtime.h"
#include "platform/state_reset.h"
#include "platform/text.h"

namespace selkirn::platform {
namespace files_detail {

//-----------------------------------------------------------------------------
// [SECTION] Drives
//-----------------------------------------------------------------------------

static std::string WithoutTrailingSlash(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  // The loop stops at one character: "/mnt/e//" becomes "/mnt/e", but "/" stays "/".
  return s;
}

static std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

// The Linux folder of a drive letter, read from the environment each time so
// that tests can move the drives between cases.
static std::optional<std::string> DriveRoot(char letter) {
  letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  if (letter < 'A' || letter > 'Z') return std::nullopt;
  const std::string variable = std::string("SELKIRN_DRIVE_") + letter;
  // An empty variable counts as unset: C and D then fall back to their defaults below, and any
  // other letter has no root.
  if (const char* v = std::getenv(variable.c_str()); v && *v) return WithoutTrailingSlash(v);
  if (letter == 'C') return WithoutTrailingSlash(HomeFolder());
  if (letter == 'D') return WithoutTrailingSlash(SELKIRN_DATA_DIR);
  return std::nullopt;
}

// Follows symbolic links, so a link to a folder counts as one; a path that stat cannot reach is
// simply no folder.
bool IsFolder(const std::string& linuxPath) {
  struct stat st;
  return stat(linuxPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Stricter than DriveRoot, which only says where the drive would be: here the folder must exist as
// well.
static bool DriveIsReady(char letter) {
  auto root = DriveRoot(letter);
  return root && IsFolder(*root);
}

[[noreturn]] static void RaiseDeviceUnavailable() {
  Raise(ErrDeviceUnavailable);
}

void RaisePathAccess() { Raise(75, "パス名が無効です。"); }
void RaiseDeviceIo() { Raise(57, "デバイス I/O エラーです。"); }

//-----------------------------------------------------------------------------
// [SECTION] Name lookup
//-----------------------------------------------------------------------------

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  const std::string fa = AsciiLower(a), fb = AsciiLower(b);
  // Names that differ only in case fall back to byte order, so two different names never compare
  // as equal: "B" comes before "b".
  return fa != fb ? fa < fb : a < b;
}

// The spelling on disk of a name in a folder: the exact name when present,
// else the first (in byte order) that equals it ignoring case.
static std::optional<std::string> FindName(const std::string& folder, const std::string& name) {
  struct stat st;
  // lstat does not follow a link, so a link whose target is gone still counts as a name that is
  // present. A hit here also saves reading the whole folder.
  if (lstat((folder + "/" + name).c_str(), &st) == 0) return name;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return std::nullopt;
  const std::string wanted = AsciiLower(name);
  std::optional<std::string> found;
  while (const dirent* e = readdir(dir)) {
    const std::string candidate = e->d_name;
    // Keeping the smallest match makes the answer independent of the order readdir gives: for
    // "readme", "README" wins over "ReadMe".
    if (AsciiLower(candidate) == wanted && (!found || candidate < *found)) found = candidate;
  }
  closedir(dir);
  return found;
}

//-----------------------------------------------------------------------------
// [SECTION] Resolving a program path
//-----------------------------------------------------------------------------

static char g_currentDrive = 'C';                                // upper-case letter
// Keyed by upper-case letter, so each drive keeps its own folder while another is current. A
// missing or empty entry means the root.
static std::map<char, std::vector<std::string>> g_currentFolder;  // names below each root
SELKIRN_STATE(g_currentDrive, g_currentFolder);

static bool IsSeparator(char c) { return c == '\\' || c == '/'; }

static bool HasDrive(std::string_view p) {
  return p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]));
}

static char UpperLetter(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

}  // namespace files_detail

// A drive as the user sees it, "C:", upper case as the desktop writes it.
std::string DriveName(char letter) { return std::string(1, files_detail::UpperLetter(letter)) + ":"; }

namespace files_detail {

// Raises nothing for a drive without a root: callers must look at driveExists before they use
// full. The path itself need not exist.
ResolvedPath Resolve(std::string_view programPath) {
  ResolvedPath r;
  std::string_view rest = programPath;
  r.drive = g_currentDrive;
  if (HasDrive(rest)) {
    r.drive = UpperLetter(rest[0]);
    rest.remove_prefix(2);
  }
  const auto root = DriveRoot(r.drive);
  r.driveExists = root.has_value();
  r.root = root.value_or("");

  // No leading separator means relative to that drive's own folder: with D in "Maps", "D:x" gives
  // Maps, x, while "D:\x" gives x alone.
  if (rest.empty() || !IsSeparator(rest.front())) r.names = g_currentFolder[r.drive];
  size_t i = 0;
  while (i < rest.size()) {
    size_t j = i;
    while (j < rest.size() && !IsSeparator(rest[j])) ++j;
    const std::string_view name = rest.substr(i, j - i);
    if (name == "..") {
      // Works on the names alone, before the disk is looked at: "a\..\b" is b even when a is
      // missing, and a ".." at the root is dropped.
      if (!r.names.empty()) r.names.pop_back();
    } else if (!name.empty() && name != ".") {
      r.names.emplace_back(name);
    }
    // Steps over the separator; past the last name i becomes size + 1, which still ends the loop.
    // Doubled separators give empty names, skipped above.
    i = j + 1;
  }

  // Look each name up on disk until one is missing; the rest keep their
  // spelling, since nothing below a missing folder can exist.
  std::string path = r.root;
  bool onDisk = r.driveExists;
  for (std::string& name : r.names) {
    if (onDisk) {
      // name refers into r.names, so the spelling on disk also reaches FullPath and the folder
      // ChDir stores.
      if (auto found = FindName(path.empty() ? "/" : path, name)) name = *found;
      else onDisk = false;
    }
    // A root of "/" already ends in the separator; adding another would give "//name".
    if (path != "/") path += "/";
    path += name;
  }
  r.full = path.empty() ? "/" : path;
  return r;
}

// Only a missing drive raises; a missing file does not, so the result can also name a file yet to
// be created.
std::string ResolveOrRaise(std::string_view programPath) {
  ResolvedPath r = Resolve(programPath);
  if (!r.driveExists) RaiseDeviceUnavailable();
  return r.full;
}

// Splits the text without touching the disk: "c:\a\b.txt" gives "c:\a\" and "b.txt", and "c:b.txt"
// gives "c:" and "b.txt". A path ending in a separator has an empty name.
void SplitLastName(std::string_view programPath, std::string& folder, std::string& name) {
  const size_t cut = programPath.find_last_of("\\/");
  if (cut != std::string_view::npos) {
    folder = programPath.substr(0, cut + 1);  // keep the separator: "c:\" is the root
    name = programPath.substr(cut + 1);
  } else if (HasDrive(programPath)) {
    folder = programPath.substr(0, 2);
    name = programPath.substr(2);
  } else {
    folder.clear();
    name = programPath;
  }
}

}  // namespace files_detail

using namespace files_detail;

std::string MapPath(std::string_view programPath) { return ResolveOrRaise(programPath); }

std::string ToProgramPath(std::string_view linuxPath) {
  const std::string path = WithoutTrailingSlash(std::string(linuxPath));
  if (path.empty()) return path;
  char bestDrive = 0;
  size_t bestLength = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const auto root = DriveRoot(letter);
    if (!root) continue;
    // The root must end at a name boundary: "/data/a" holds "/data/a/x" but not "/data/ab".
    const bool under = *root == "/" ? path.front() == '/'
                                    : path.compare(0, root->size(), *root) == 0 &&
                                          (path.size() == root->size() || path[root->size()] == '/');
    // The deepest root wins: with C at /home/u and E at /home/u/maps, "/home/u/maps/x.bmp" becomes
    // "E:\x.bmp". Of two equal roots the earlier letter is kept.
    if (under && (bestDrive == 0 || root->size() > bestLength)) {
      bestDrive = letter;
      bestLength = root->size();
    }
  }
  // Under no drive: the path goes back as it was given, trailing slashes included.
  if (bestDrive == 0) return std::string(linuxPath);
  std::string below = path.substr(std::min(bestLength, path.size()));
  while (!below.empty() && below.front() == '/') below.erase(0, 1);
  std::replace(below.begin(), below.end(), '/', '\\');
  return DriveName(bestDrive) + "\\" + below;
}

// Unlike MapPath, does not check driveExists, so a letter without a root still gives a path.
std::string FullPath(std::string_view programPath) {
  const ResolvedPath r = Resolve(programPath);
  std::string out = DriveName(r.drive) + "\\";
  for (size_t i = 0; i < r.names.size(); ++i) out += (i ? "\\" : "") + r.names[i];
  return out;
}

// Compares device and inode, so two spellings, or links to one file, are the same. False when
// either path is missing.
bool SameFile(std::string_view programPath1, std::string_view programPath2) {
  const ResolvedPath a = Resolve(programPath1), b = Resolve(programPath2);
  struct stat sa, sb;
  return a.driveExists && b.driveExists && stat(a.full.c_str(), &sa) == 0 && stat(b.full.c_str(), &sb) == 0 &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

//-----------------------------------------------------------------------------
// [SECTION] Current drive and folder
//-----------------------------------------------------------------------------

void ChDrive(std::string_view drive) {
  if (drive.empty()) return;
  // Only the first character counts: "D:\x" selects D and leaves its folder alone.
  const char letter = UpperLetter(drive.front());
  if (!DriveIsReady(letter)) RaiseDeviceUnavailable();
  g_currentDrive = letter;
}

void ChDir(std::string_view programPath) {
  ResolvedPath r = Resolve(programPath);
  if (!r.driveExists) RaiseDeviceUnavailable();
  if (!IsFolder(r.full)) Raise(ErrPathNotFound);
  // Stored only after both checks, so a failed call keeps the old folder. The current drive stays:
  // ChDir("D:\maps") with C current changes only where "D:name" leads.
  g_currentFolder[r.drive] = r.names;
}

std::string CurDir(std::string_view drive) {
  char letter = g_currentDrive;
  if (!drive.empty()) letter = UpperLetter(drive.front());
  // Needs a root but not an existing folder, and the stored names are not looked up again.
  if (!DriveRoot(letter)) RaiseDeviceUnavailable();
  std::string out = DriveName(letter) + "\\";
  const auto& names = g_currentFolder[letter];
  for (size_t i = 0; i < names.size(); ++i) out += (i ? "\\" : "") + names[i];
  return out;
}

std::string CurDrive() { return DriveName(g_currentDrive); }

std::vector<std::string> ListDrives() {
  std::vector<std::string> drives;
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    if (DriveIsReady(letter)) drives.push_back(DriveName(letter));
  return drives;
}

}  // namespace selkirn::platform
