// Something that watches what the show shows: the trace, the terminal, screenshots,
// page dumps, GIFs. The capture side feeds every sink the same way, whatever the host;
// ticks count from program start.
#pragma once

#include <cstdint>
#include <string_view>

#include "display/display_state.hpp"
#include "display/picture.hpp"

namespace sundotte {

class CaptureSink {
 public:
  virtual ~CaptureSink() = default;

  // Whether tick_ended needs the picture; a sink that only reads events says no,
  // so that long runs need not render every tick.
  virtual bool wants_pictures() const { return false; }

  virtual void event(std::uint32_t /*tick*/, std::string_view /*kind*/, std::string_view /*args*/) {
  }

  // Text printed on the start-up text screen, in code page 437, with its attribute.
  virtual void terminal_print(std::string_view /*cp437*/, std::uint8_t /*attribute*/,
                              bool /*line_break*/) {}

  // Text printed in the graphics mode, in code page 437, and the clearing of the shown
  // page; neither is an event of the trace.
  virtual void graphics_print(std::uint32_t /*tick*/, std::string_view /*cp437*/) {}
  virtual void shown_page_cleared(std::uint32_t /*tick*/) {}

  // The picture shown as tick `tick` ends, just before the clock moves on.
  virtual void tick_ended(std::uint32_t /*tick*/, const ShownPicture& /*picture*/) {}

  // cycle_frames begins: the eight pages hold their finished frames; ends_by_time is
  // false when only a key can end the animation.
  virtual void animation_begins(std::uint32_t /*tick*/, const DisplayState& /*display*/,
                                bool /*ends_by_time*/) {}

  // The run has ended with this status and this last picture: write the output
  // completely (temporary name, then rename) or throw a host error.
  virtual void finish(std::uint32_t /*tick*/, const ShownPicture& /*last*/, int /*status*/) {}
};

}  // namespace sundotte
