// The host error a call ends the program with, for tests of what the host refuses.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "display/program_exit.hpp"

namespace sundotte::test {

// The host error's line, or "" when the call returned.
inline std::string host_error_of(const std::function<void()>& call) {
  try {
    call();
  } catch (const ProgramExit& failure) {
    EXPECT_EQ(failure.status, exit_host_error);
    return failure.message;
  }
  return "";
}

}  // namespace sundotte::test
