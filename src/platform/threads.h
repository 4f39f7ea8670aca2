// Work split over threads. The few places that do independent work at once
// (the redraws of plain rows, saving and opening big models) share these;
// each task writes only what is its own, and the caller puts the results
// together in order.
#pragma once
#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

namespace selkirn::platform {

// The threads for `items` of work at `perThread` items each: at most eight
// and no more than the machine's cores. Below 2, the work is best done on
// the calling thread.
inline int32_t ThreadsFor(int64_t items, int32_t perThread) {
  const int64_t cores = std::thread::hardware_concurrency();
  return int32_t(std::clamp<int64_t>(std::min<int64_t>(cores, items / perThread), 0, 8));
}

// Runs task(0) .. task(count - 1) at once, task(0) on the calling thread, and
// waits for them all. True when every task returned true; a task that
// throws counts as false (the caller then does the work one by one, which
// raises where it does).
template <class Task>
bool RunAtOnce(int32_t count, const Task& task) {
  std::vector<char> sound(size_t(std::max(count, 0)), 0);
  const auto run = [&](int32_t k) {
    try {
      sound[size_t(k)] = task(k) ? 1 : 0;
    } catch (...) {
      sound[size_t(k)] = 0;
    }
  };
  std::vector<std::thread> helpers;
  for (int32_t k = 1; k < count; ++k) helpers.emplace_back(run, k);
  if (count > 0) run(0);
  for (std::thread& t : helpers) t.join();
  return std::all_of(sound.begin(), sound.end(), [](char s) { return s != 0; });
}

}  // namespace selkirn::platform
