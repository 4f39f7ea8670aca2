#include "files/current_file.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "files/file_digest.h"
#include "files/file_guard.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/state_reset.h"

namespace selkirn {

std::string CurrentFileName;
std::string CurrentFilePath;

namespace {

// What a file holds, told apart by its length and a digest of its bytes.
// The modification time is not taken: its clock ticks coarsely enough that
// a second write within a tick would go unseen, and a file touched without
// a change loses nothing when it is replaced.
struct FileState {
  int64_t length;
  uint64_t digest;
  bool operator==(const FileState&) const = default;
};

std::optional<FileState> ModelFileState;
SELKIRN_STATE(CurrentFileName, CurrentFilePath, ModelFileState);

// The state of the file at `path`; nullopt when it is missing or cannot be read.
std::optional<FileState> ReadFileState(const std::string& path) {
  if (!platform::IsFile(path)) return std::nullopt;
  int16_t f = 0;
  try {
    f = platform::FreeFile();
    platform::Open(path, platform::FileMode::Binary, f);
    const int64_t length = platform::Lof(f);
    FileDigest digest;
    std::vector<char> chunk(1 << 16);
    for (int64_t at = 0; at < length; at += int64_t(chunk.size())) {
      const size_t n = size_t(std::min<int64_t>(length - at, int64_t(chunk.size())));
      platform::GetBytes(f, at + 1, chunk.data(), n);
      digest.Add(std::string_view(chunk.data(), n));
    }
    platform::Close(f);
    return FileState{length, digest.Value()};
  } catch (const platform::RuntimeError&) {
    if (f != 0) platform::Close(f);
    return std::nullopt;
  }
}

}  // namespace

void SetCurrentFile(const std::string& name, const std::string& path) {
  CurrentFileName = name;
  CurrentFilePath = path;
  NoteModelFileOnDisk();
}

void ClearCurrentFile() { SetCurrentFile("", ""); }

void NoteModelFileOnDisk() {
  ModelFileState = CurrentFilePath.empty() ? std::nullopt : ReadFileState(CurrentFilePath);
}

bool ModelFileChangedOnDisk() {
  if (CurrentFilePath.empty() || !platform::IsFile(CurrentFilePath)) return false;
  return !ModelFileState || ReadFileState(CurrentFilePath) != ModelFileState;
}

bool MayReplaceWithModel(const std::string& path) {
  return MayReplaceFile(path, ModelFileChangedOnDisk() ? "" : CurrentFilePath);
}

}  // namespace selkirn
