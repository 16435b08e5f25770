// The run's capture side: its sinks and the one count of the run's ticks. The machine
// tells it its events, the host the end of every tick, so the trace, screenshots, dumps
// and GIFs agree on every tick whatever the host.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "display/capture_side.hpp"
#include "display/display_state.hpp"
#include "host/capture/capture_sink.hpp"

namespace sundotte {

class Captures : public CaptureSide {
 public:
  void add(std::unique_ptr<CaptureSink> sink);

  // Ticks since program start: one more at every tick_ends.
  std::uint32_t elapsed() const { return elapsed_; }

  void event(std::string_view kind, std::string_view args) override;
  void terminal_print(std::string_view cp437, std::uint8_t attribute, bool line_break) override;
  void animation_begins(const DisplayState& display, bool ends_by_time) override;
  // Tick `elapsed()` ends: sinks that want pictures get the shown picture; then the count moves on.
  void tick_ends(const DisplayState& display);
  // The run has ended: every sink writes its output, in the order they were added.
  void finish(const DisplayState& display, int status);

 private:
  std::vector<std::unique_ptr<CaptureSink>> sinks_;
  std::uint32_t elapsed_ = 0;
};

}  // namespace sundotte
