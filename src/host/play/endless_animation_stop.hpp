// On the virtual clock only --keys presses a key: an animation that only a key can end,
// with no key still to come, would never end. This sink stops such a run with a host
// error once the animation has begun; added after the program's own sinks, it lets them
// see the finished frames first (the page dump is written, the trace says how far the
// show came).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/capture/capture_sink.hpp"

namespace sundotte {

// keys: the ticks at which --keys presses come.
std::unique_ptr<CaptureSink> endless_animation_stop(const std::vector<std::uint32_t>& keys);

}  // namespace sundotte
