// The capture sinks of one run and the tick count they share: both hosts feed them
// through this one object, so the trace, screenshots, dumps and GIFs agree on every tick.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "display/display_state.hpp"
#include "host/trace/capture_sink.hpp"

namespace sundotte {

class Captures {
 public:
  void add(std::unique_ptr<CaptureSink> sink);

  // Ticks since program start: the hosts count them as the clock moves on.
  std::uint32_t elapsed() const { return elapsed_; }

  void event(std::string_view kind, std::string_view args);
  // Tick `elapsed()` ends: sinks that want pictures get the shown picture; then the count moves on.
  void tick_ends(const DisplayState& display);
  void animation_begins(const DisplayState& display);
  // The run has ended: every sink writes its output, in the order they were added.
  void finish(const DisplayState& display, int status);

 private:
  std::vector<std::unique_ptr<CaptureSink>> sinks_;
  std::uint32_t elapsed_ = 0;
};

}  // namespace sundotte
