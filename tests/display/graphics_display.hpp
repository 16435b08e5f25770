// Fixtures of the drawing tests: a display in the graphics mode (support/graphics_mode.hpp),
// the lit pixels of a page as a list to compare with the expected ones, and fatal errors.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "display/display_state.hpp"
#include "display/program_exit.hpp"
#include "support/graphics_mode.hpp"

namespace sundotte::test {

using Pixels = std::vector<std::pair<int, int>>;

// The pixels of the page that are not attribute 0, sorted by x, then y.
inline Pixels lit(const Page& page) {
  Pixels out;
  for (int x = 0; x < screen_width; ++x) {
    for (int y = 0; y < screen_height; ++y) {
      if (page.at(x, y) != 0) out.emplace_back(x, y);
    }
  }
  return out;
}

inline Pixels sorted(Pixels pixels) {
  std::sort(pixels.begin(), pixels.end());
  return pixels;
}

// Runs `call`, which must end the run with a fatal error; returns its message.
inline std::string fatal_message(const std::function<void()>& call) {
  try {
    call();
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.status, exit_fatal);
    EXPECT_FALSE(exit.message.empty());
    return exit.message;
  }
  ADD_FAILURE() << "no fatal error";
  return {};
}

}  // namespace sundotte::test
