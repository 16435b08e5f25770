// The host without a window: a virtual clock that moves one tick whenever the show
// waits, and key presses scripted by tick. A whole show runs in a fraction of a second
// and is the same every run for the same options and start time.
#pragma once

#include <cstdint>
#include <vector>

#include "display/host_port.hpp"
#include "host/capture/captures.hpp"

namespace sundotte {

class HeadlessHost : public HostPort {
 public:
  // start_tick: ticks since midnight at program start. keys: the ticks since program
  // start at which a Space press arrives. The clock is the captures' count of ticks. An
  // animation that only a key can end, with no key still to come, would never end: the
  // host adds to the captures, after the sinks already there, a sink that stops the run
  // with a host error once they have seen the finished frames.
  HeadlessHost(std::uint32_t start_tick, std::vector<std::uint32_t> keys, Captures& captures);

  std::uint32_t clock_tick() override;
  void wait(const DisplayState& display, Keyboard& keys, Wake wake) override;
  void pump(const DisplayState& display, Keyboard& keys) override;

 private:
  void deliver_keys(Keyboard& keys);

  std::uint32_t start_tick_;
  std::vector<std::uint32_t> keys_;  // in the order of their ticks
  std::size_t next_key_ = 0;         // the first not yet delivered
  Captures& captures_;
};

}  // namespace sundotte
