// The run's capture side: its sinks. The machine tells it its events, the host the end of
// every tick of its clock, so the trace, screenshots, dumps and GIFs agree on every tick
// whatever the host. Events are of the tick after the last that ended.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "display/capture_side.hpp"
#include "display/display_state.hpp"
#include "display/picture.hpp"
#include "host/capture/capture_sink.hpp"

namespace sundotte {

class Captures : public CaptureSide {
 public:
  void add(std::unique_ptr<CaptureSink> sink);

  void event(std::string_view kind, std::string_view args) override;
  void terminal_print(std::string_view cp437, std::uint8_t attribute, bool line_break) override;
  void graphics_print(std::string_view cp437) override;
  void shown_page_cleared() override;
  void animation_begins(const DisplayState& display, bool ends_by_time) override;
  // Whether a sink looks at the picture of every tick: making it costs more than a tick
  // of the show.
  bool wants_pictures() const;
  // Tick `tick` (since program start) ends, `display` as it stands: sinks that want
  // pictures get the shown picture.
  void tick_ends(std::uint32_t tick, const DisplayState& display);
  // The same with the shown picture already made; null when no sink wants pictures.
  void tick_ends(std::uint32_t tick, const ShownPicture* picture);
  // The run has ended: every sink writes its output, in the order they were added.
  void finish(const DisplayState& display, int status);

 private:
  std::vector<std::unique_ptr<CaptureSink>> sinks_;
  std::uint32_t tick_ = 0;  // the tick of the events that come now
};

}  // namespace sundotte
