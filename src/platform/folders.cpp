// Folder listings, name patterns, and creating and deleting on disk.
//
//   [SECTION] Name patterns
//   [SECTION] Listings
//   [SECTION] Creating and deleting
//   [SECTION] Data folders
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/files.h"
#include "platform/files_internal.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace selkirn::platform {

using namespace files_detail;

//-----------------------------------------------------------------------------
// [SECTION] Name patterns
//-----------------------------------------------------------------------------

static bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Glob of one pattern over folded names: "*" any run, "?" one character.
static bool MatchGlob(std::string_view name, std::string_view pattern) {
  size_t n = 0, p = 0;
  size_t starP = std::string_view::npos, starN = 0;  // where to retry after the last "*"
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && pattern[p] == '?') {
      ++p;
      ++n;
      while (n < name.size() && IsContinuationByte(name[n])) ++n;
    } else if (p < pattern.size() && pattern[p] == name[n]) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  const std::string folded = AsciiLower(name);
  const bool hasDot = folded.find('.') != std::string::npos;
  if (pattern.find_first_not_of("; ") == std::string_view::npos) return true;  // no pattern: all
  size_t start = 0;
  while (start <= pattern.size()) {
    size_t end = pattern.find(';', start);
    if (end == std::string_view::npos) end = pattern.size();
    const std::string one = AsciiLower(Trim(pattern.substr(start, end - start)));
    if (!one.empty() && MatchGlob(folded, one)) return true;
    // As on the desktop, "x.*" also stands for "x" without any extension.
    if (!hasDot && one.size() >= 2 && one.compare(one.size() - 2, 2, ".*") == 0 &&
        MatchGlob(folded, std::string_view(one).substr(0, one.size() - 2)))
      return true;
    start = end + 1;
  }
  return false;
}

//-----------------------------------------------------------------------------
// [SECTION] Listings
//-----------------------------------------------------------------------------

// The visible entries of a folder that are folders (or files), sorted.
static std::vector<std::string> Entries(const std::string& folder, bool folders) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return names;
  while (const dirent* e = readdir(dir)) {
    if (e->d_name[0] == '.') continue;
    struct stat st;
    if (stat((folder + "/" + e->d_name).c_str(), &st) != 0) continue;
    if (folders ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode)) names.emplace_back(e->d_name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end(), LessIgnoringCase);
  return names;
}

static std::string ExistingFolder(std::string_view programFolder) {
  const std::string full = ResolveOrRaise(programFolder);
  if (!IsFolder(full)) Raise(ErrPathNotFound);
  return full;
}

std::vector<std::string> ListFolders(std::string_view programFolder) {
  return Entries(ExistingFolder(programFolder), true);
}

std::vector<std::string> ListFiles(std::string_view programFolder, std::string_view pattern) {
  std::vector<std::string> names = Entries(ExistingFolder(programFolder), false);
  std::erase_if(names, [&](const std::string& n) { return !MatchesPattern(n, pattern); });
  return names;
}

// The Linux paths of the files matching a path whose last name is a pattern.
static std::vector<std::string> MatchingFiles(std::string_view programPath) {
  std::string folder, name;
  SplitLastName(programPath, folder, name);
  std::vector<std::string> paths;
  if (name.empty()) return paths;
  const ResolvedPath r = Resolve(folder);
  if (!r.driveExists || !IsFolder(r.full)) return paths;
  for (const std::string& n : Entries(r.full, false))
    if (MatchesPattern(n, name)) paths.push_back(r.full + "/" + n);
  return paths;
}

bool FileExists(std::string_view programPath) { return !MatchingFiles(programPath).empty(); }

bool IsFile(std::string_view programPath) {
  const ResolvedPath r = Resolve(programPath);
  struct stat st;
  // lstat: a link that leads nowhere is still a name a write would replace.
  return r.driveExists && !r.names.empty() && lstat(r.full.c_str(), &st) == 0 && !IsFolder(r.full);
}

//-----------------------------------------------------------------------------
// [SECTION] Creating and deleting
//-----------------------------------------------------------------------------

void MkDir(std::string_view programPath) {
  const std::string full = ResolveOrRaise(programPath);
  struct stat st;
  if (stat(full.c_str(), &st) == 0) RaisePathAccess();
  if (mkdir(full.c_str(), 0777) != 0) Raise(ErrPathNotFound);
}

void EnsureFolder(std::string_view programPath) {
  const std::string full = ResolveOrRaise(programPath);
  std::error_code ec;
  std::filesystem::create_directories(full, ec);
  if (!IsFolder(full)) Raise(ErrPathNotFound);
}

void Kill(std::string_view programPath) {
  std::string folder, name;
  SplitLastName(programPath, folder, name);
  ResolveOrRaise(folder);  // an unknown drive is its own error
  const std::vector<std::string> paths = MatchingFiles(programPath);
  if (paths.empty()) Raise(ErrFileNotFound);
  for (const std::string& p : paths)
    if (unlink(p.c_str()) != 0) RaisePathAccess();
}

//-----------------------------------------------------------------------------
// [SECTION] Data folders
//-----------------------------------------------------------------------------

bool EnsureDataFolders() {
  static const char* const kFolders[] = {
      "C:\\Selkirn\\GXDAT\\syadat", "C:\\Selkirn\\GXDAT\\mapfile", "C:\\Selkirn\\GXDAT\\bmp",
      "C:\\Selkirn\\GXDAT\\Xtest",  "C:\\Selkirn\\CGXDAT\\flyData",
  };
  bool ok = true;
  for (const char* folder : kFolders) {
    try {
      EnsureFolder(folder);
    } catch (const RuntimeError&) {
      ok = false;
    }
  }
  return ok;
}

}  // namespace selkirn::platform
