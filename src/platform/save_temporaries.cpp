// The temporary files of saves. A save writes ".~HHHHHHHHHHHHHHHH.XXXXXX"
// beside its target, the H a digest of the target's name: as short for a
// name of 255 bytes as for one of 5, so that every name a folder can hold
// can be saved. The save holds a lock on it until the rename; the kernel
// drops the lock when the saving process ends, however it ends. A temporary of the target
// that nobody holds is what a killed save left behind, and the next save of
// that target removes it.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files_internal.h"

namespace selkirn::platform::files_detail {

namespace {

constexpr int kUniqueLength = 6;  // the characters mkstemp puts in place of XXXXXX

// The same on every run, so that a later run still knows a killed save's
// temporary for the target's (FNV-1a, 64 bits).
uint64_t NameDigest(const std::string& name) {
  uint64_t h = 14695981039346656037ull;
  for (const char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

std::string TemporaryPrefix(const std::string& name) {
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(NameDigest(name)));
  return std::string(".~") + digits + ".";
}

bool IsTemporaryOf(const std::string& entry, const std::string& prefix) {
  if (entry.size() != prefix.size() + kUniqueLength || entry.compare(0, prefix.size(), prefix) != 0) return false;
  for (size_t i = prefix.size(); i < entry.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(entry[i]))) return false;
  return true;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Removes the temporary when no save holds it. The lock is taken on the open
// file and the name checked to still be that file, so a temporary made
// anew under the same name in between is never touched.
void RemoveIfAbandoned(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat held, named;
  if (fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      lstat(path.c_str(), &named) == 0 && SameFile(held, named))
    unlink(path.c_str());
  close(fd);
}

}  // namespace

void RemoveAbandonedTemporaries(const std::string& folder, const std::string& name) {
  const std::string prefix = TemporaryPrefix(name);
  std::vector<std::string> found;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir))
      if (IsTemporaryOf(entry->d_name, prefix)) found.emplace_back(entry->d_name);
    closedir(dir);
  }
  for (const std::string& entry : found) RemoveIfAbandoned(folder + "/" + entry);
}

int CreateHeldTemporary(const std::string& folder, const std::string& name, std::string& path) {
  // Another save's clean-up may take a new temporary in the instant before
  // it is locked; the lock then finds it unlinked, and a new one is made.
  for (int attempt = 0; attempt < 8; ++attempt) {
    path = folder + "/" + TemporaryPrefix(name) + std::string(kUniqueLength, 'X');
    const int fd = mkstemp(path.data());
    if (fd < 0) return -1;
    struct stat st;
    if (flock(fd, LOCK_EX) == 0 && fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
    close(fd);
  }
  return -1;
}

}  // namespace selkirn::platform::files_detail
