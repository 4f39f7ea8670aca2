// The program's state as a new process holds it.
//
// Every global the program keeps registers here how it returns to the value
// it had when the process started; ResetProgramState() runs them all, so a
// start of the program inside a running process (each test) begins exactly
// as a new process does. Register a file's globals once, at namespace scope
// after their definitions:
//
//   SELKIRN_STATE(EditMode, EditModeStep, ViewLayout);
//
// A value is copied when the process starts and copied back by the reset; a
// fixed table is value-initialised in place instead (its untouched pages stay
// free). State that needs more than its start value (open files) registers a
// function with SELKIRN_STATE_RESET(function).
#pragma once
#include <cstddef>
#include <functional>
#include <tuple>

#include "platform/table.h"

namespace selkirn::platform {

bool RegisterStateReset(std::function<void()> reset);
void ResetProgramState();

namespace state_detail {

// What a global is set back to: its start value, or a cleared table.
template <class T>
struct StartValue {
  T value;
  explicit StartValue(const T& v) : value(v) {}
  void Restore(T& global) const { global = value; }
};
template <class T, size_t N>
struct StartValue<Table<T, N>> {
  explicit StartValue(const Table<T, N>&) {}
  void Restore(Table<T, N>& global) const { global.Clear(); }
};
template <class T, size_t R, size_t C>
struct StartValue<Table2<T, R, C>> {
  explicit StartValue(const Table2<T, R, C>&) {}
  void Restore(Table2<T, R, C>& global) const { global.Clear(); }
};

template <class... T>
bool RegisterStartValues(T&... globals) {
  return RegisterStateReset([start = std::tuple<StartValue<T>...>(StartValue<T>(globals)...), &globals...] {
    std::apply([&](const auto&... value) { (value.Restore(globals), ...); }, start);
  });
}

}  // namespace state_detail
}  // namespace selkirn::platform

#define SELKIRN_STATE_JOIN2(a, b) a##b
#define SELKIRN_STATE_JOIN(a, b) SELKIRN_STATE_JOIN2(a, b)
#define SELKIRN_STATE(...)                                                               \
  [[maybe_unused]] static const bool SELKIRN_STATE_JOIN(selkirnStateRegistered, __COUNTER__) = \
      ::selkirn::platform::state_detail::RegisterStartValues(__VA_ARGS__)
#define SELKIRN_STATE_RESET(function)                                                    \
  [[maybe_unused]] static const bool SELKIRN_STATE_JOIN(selkirnStateRegistered, __COUNTER__) = \
      ::selkirn::platform::RegisterStateReset(function)
