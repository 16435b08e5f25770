// Something that watches what the show shows: the trace, screenshots, page dumps, GIFs.
// Both hosts feed every sink the same way; ticks count from program start.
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

  // The picture shown as tick `tick` ends, just before the clock moves on.
  virtual void tick_ended(std::uint32_t /*tick*/, const ShownPicture& /*picture*/) {}

  // cycle_frames begins: the eight pages hold their finished frames.
  virtual void animation_begins(std::uint32_t /*tick*/, const DisplayState& /*display*/) {}

  // The run has ended with this status and this last picture: write the output
  // completely (temporary name, then rename) or throw a host error.
  virtual void finish(std::uint32_t /*tick*/, const ShownPicture& /*last*/, int /*status*/) {}
};

}  // namespace sundotte
