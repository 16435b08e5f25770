// A host and capture side for the machine's own tests, which link no host: a virtual
// clock that moves one tick per wait, keys scripted by tick with any code, or pushed in
// by the test at any wait, and every event kept as a trace line.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "display/capture_side.hpp"
#include "display/clock.hpp"
#include "display/host_port.hpp"
#include "support/printed_line.hpp"

namespace sundotte::test {

class ScriptedPort : public HostPort, public CaptureSide {
 public:
  explicit ScriptedPort(std::uint32_t start_tick = 0) : tick_(start_tick) {}

  // A key-down with this code arrives when the clock reaches `at` ticks since start.
  void key_at(std::uint32_t at, std::uint8_t code = 32) { keys_.emplace(at, code); }

  // Called at every wait before the clock moves; lets a test act in the middle of a run.
  std::function<void(std::uint32_t elapsed, Keyboard&)> on_wait;

  std::uint32_t clock_tick() override { return tick_; }

  void wait(const DisplayState&, Keyboard& keys, Wake) override {
    if (on_wait) on_wait(elapsed_, keys);
    tick_ = (tick_ + 1) % ticks_per_day;
    ++elapsed_;
    deliver(keys);
  }

  void pump(const DisplayState&, Keyboard& keys) override { deliver(keys); }

  void event(std::string_view kind, std::string_view args) override {
    std::string line = std::to_string(elapsed_) + " " + std::string(kind);
    if (!args.empty()) line.append(" ").append(args);
    trace.push_back(std::move(line));
  }

  void terminal_print(std::string_view cp437, std::uint8_t attribute, bool line_break) override {
    // Filled in place: GCC 12 with LTO takes the copy of a brace-built line, inlined into
    // a test, for a read past its source (a false -Wstringop-overread).
    PrintedLine& line = printed.emplace_back();
    line.text.assign(cp437);
    line.attribute = attribute;
    line.line_break = line_break;
  }

  void graphics_print(std::string_view) override {}
  void shown_page_cleared() override {}
  void animation_begins(const DisplayState&, bool) override {}

  std::uint32_t elapsed() const { return elapsed_; }

  std::vector<std::string> trace;
  std::vector<PrintedLine> printed;

 private:
  void deliver(Keyboard& keys) {
    auto end = keys_.upper_bound(elapsed_);
    for (auto it = keys_.begin(); it != end; ++it) keys.key_down_with_code(it->second);
    keys_.erase(keys_.begin(), end);
  }

  std::uint32_t tick_;
  std::uint32_t elapsed_ = 0;
  std::multimap<std::uint32_t, std::uint8_t> keys_;
};

}  // namespace sundotte::test
