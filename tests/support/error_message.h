#pragma once

#include <gtest/gtest.h>

#include <string>

namespace tintfolio {

// The message of the ErrorType that `action` raises, or "" after a test failure when it
// raises none.
template <typename ErrorType, typename Action>
std::string MessageOf(Action action) {
  try {
    action();
  } catch (const ErrorType& error) {
    return error.what();
  }
  ADD_FAILURE() << "nothing was raised";
  return "";
}

}  // namespace tintfolio
