// Fixed-size tables with checked indexing.
//
// The model lives in fixed global tables whose bounds are part of the design.
// Every index is checked: one outside the table raises RuntimeError
// ErrSubscript instead of touching other memory.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/runtime.h"

namespace selkirn::platform {

[[noreturn]] void RaiseSubscript();
void ClearTableMemory(void* memory, size_t bytes);  // state_reset.cpp

// Sets n entries back to their value-initialised state; entries that are
// then all zero bytes are cleared as memory.
template <class T>
void ClearEntries(T* entries, size_t n) {
  if constexpr (std::is_trivially_copyable_v<T>) {
    const T cleared{};
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &cleared, sizeof(T));
    if (std::all_of(bytes, bytes + sizeof(T), [](unsigned char b) { return b == 0; })) {
      ClearTableMemory(entries, n * sizeof(T));
      return;
    }
  }
  std::fill(entries, entries + n, T{});
}

// A table of N entries, indexed 0..N-1.
template <class T, size_t N>
class Table {
 public:
  static constexpr size_t Size = N;
  template <class I, class = std::enable_if_t<std::is_integral_v<I>>>
  T& operator()(I i) {
    if (i < 0 || static_cast<std::make_unsigned_t<I>>(i) >= N) RaiseSubscript();
    return data_[static_cast<size_t>(i)];
  }
  template <class I, class = std::enable_if_t<std::is_integral_v<I>>>
  const T& operator()(I i) const {
    if (i < 0 || static_cast<std::make_unsigned_t<I>>(i) >= N) RaiseSubscript();
    return data_[static_cast<size_t>(i)];
  }
  template <class I>
  static bool InRange(I i) { return i >= 0 && static_cast<uint64_t>(i) < N; }
  void Fill(const T& v) { data_.fill(v); }
  // Every entry as a new process holds it.
  void Clear() { ClearEntries(data_.data(), N); }
  T* begin() { return data_.data(); }
  T* end() { return data_.data() + N; }

 private:
  std::array<T, N> data_{};
};

// A table of R by C entries, indexed (0..R-1, 0..C-1).
template <class T, size_t R, size_t C>
class Table2 {
 public:
  static constexpr size_t Rows = R;
  static constexpr size_t Columns = C;
  template <class I, class J,
            class = std::enable_if_t<std::is_integral_v<I> && std::is_integral_v<J>>>
  T& operator()(I r, J c) {
    if (!InRange(r, c)) RaiseSubscript();
    return data_[static_cast<size_t>(r) * C + static_cast<size_t>(c)];
  }
  template <class I, class J,
            class = std::enable_if_t<std::is_integral_v<I> && std::is_integral_v<J>>>
  const T& operator()(I r, J c) const {
    if (!InRange(r, c)) RaiseSubscript();
    return data_[static_cast<size_t>(r) * C + static_cast<size_t>(c)];
  }
  template <class I, class J>
  static bool InRange(I r, J c) {
    return r >= 0 && static_cast<uint64_t>(r) < R && c >= 0 && static_cast<uint64_t>(c) < C;
  }
  // One whole row, for copying rows as blocks.
  template <class I>
  T* Row(I r) {
    if (!InRange(r, 0)) RaiseSubscript();
    return &data_[static_cast<size_t>(r) * C];
  }
  void Fill(const T& v) { data_.fill(v); }
  // Every entry as a new process holds it.
  void Clear() { ClearEntries(data_.data(), R * C); }

 private:
  std::array<T, R * C> data_{};
};

}  // namespace selkirn::platform
