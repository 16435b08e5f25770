// A show on an in-memory machine, for the scene's routines: the graphics mode on, the
// scene kind settled, and helpers that read pages.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "display/machine.hpp"
#include "frame/show.hpp"
#include "support/show_run.hpp"

namespace sundotte::test {

// A show for the scene's routines: the graphics mode on, and helpers that read pages.
struct SceneShow : ShowRun {
  explicit SceneShow(std::uint32_t start_tick = 0, std::vector<std::uint32_t> keys = {})
      : ShowRun({}, start_tick, std::move(keys)) {
    machine.set_pages(0, 0);
  }
  // A show whose scene kind is already settled (0 day, 1 night, 2 dawn).
  static void settle(SceneShow& s, std::int16_t kind) { s.show.settings.scene_kind = kind; }

  std::uint8_t pixel(int page, int x, int y) const {
    return machine.display().pages[page].at(x, y);
  }
  bool page_blank(int page) const {
    for (std::uint8_t p : machine.display().pages[page].pixels) {
      if (p != 0) return false;
    }
    return true;
  }
  // Runs a routine that ends the program; returns the exit status (-1 when it returned).
  int run_to_end(const std::function<void()>& routine) {
    return run([&](Show&) { routine(); }).value_or(-1);
  }
};

// The row of a page as text, one character an attribute (0-9, a-f for 10-15).
inline std::string row_text(const Page& page, int y, int from_x, int count) {
  std::string text;
  for (int x = from_x; x < from_x + count; ++x) text += "0123456789abcdef"[page.at(x, y)];
  return text;
}

}  // namespace sundotte::test
