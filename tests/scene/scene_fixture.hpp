// A show on an in-memory machine, for the scene's routines: the graphics mode on, the
// scene kind settled, and helpers that read pages.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "display/machine.hpp"
#include "display/program_exit.hpp"
#include "frame/show.hpp"
#include "support/test_port.hpp"

namespace sundotte::testing {

// A test port that can act at the moment a trace event is written (for instance at
// every key poll) and keeps a copy of the display when the animation begins.
class WatchingPort : public TestPort {
 public:
  using TestPort::TestPort;
  std::function<void(std::string_view kind, std::string_view args)> on_event;
  std::vector<Page> pages_at_animation;

  void event(std::string_view kind, std::string_view args) override {
    TestPort::event(kind, args);
    if (on_event) on_event(kind, args);
  }
  void animation_begins(const DisplayState& display, bool ends_by_time) override {
    TestPort::animation_begins(display, ends_by_time);
    pages_at_animation = display.pages;
  }
};

struct SceneShow {
  explicit SceneShow(std::uint32_t start_tick = 0) : port(start_tick) { machine.set_pages(0, 0); }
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
  // Runs a routine that ends the program; returns the exit status.
  int run_to_end(const std::function<void()>& routine) {
    try {
      routine();
    } catch (const ProgramExit& exit) {
      return exit.status;
    }
    return -1;
  }

  WatchingPort port;
  Machine machine{port};
  Show show{machine};
};

// The row of a page as text, one character an attribute (0-9, a-f for 10-15).
inline std::string row_text(const Page& page, int y, int from_x, int count) {
  std::string text;
  for (int x = from_x; x < from_x + count; ++x) text += "0123456789abcdef"[page.at(x, y)];
  return text;
}

}  // namespace sundotte::testing
