// Checks that an action raises the program's run-time error of a number.
#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "platform/runtime.h"

namespace selkirn::testing_support {

inline void ExpectError(int number, const std::function<void()>& action) {
  try {
    action();
    ADD_FAILURE() << "expected error " << number;
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(e.Number(), number) << e.what();
  }
}

}  // namespace selkirn::testing_support
