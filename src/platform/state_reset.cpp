#include "platform/state_reset.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace selkirn::platform {

static std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

bool RegisterStateReset(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
  return true;
}

void ResetProgramState() {
  for (const auto& reset : Resets()) reset();
}

// Whole pages are handed back to the system, which gives them again as zero
// pages on the next touch: clearing a large table costs nothing until a row
// of it is used, as in a new process. The ragged ends are cleared in place.
void ClearTableMemory(void* memory, size_t bytes) {
  static const uintptr_t page = uintptr_t(::sysconf(_SC_PAGESIZE));
  const uintptr_t start = uintptr_t(memory), end = start + bytes;
  const uintptr_t first = (start + page - 1) / page * page, last = end / page * page;
  if (last <= first + page) {
    std::memset(memory, 0, bytes);
    return;
  }
  std::memset(memory, 0, first - start);
  std::memset(reinterpret_cast<void*>(last), 0, end - last);
  if (::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) != 0)
    std::memset(reinterpret_cast<void*>(first), 0, last - first);
}

}  // namespace selkirn::platform
