// The host without a window: a virtual clock that moves one tick whenever the show
// waits, and key presses scripted by tick. A whole show runs in a fraction of a second
// and is the same every run for the same options and start time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/capture/captures.hpp"
#include "host/cli/host_options.hpp"
#include "host/play/run_host.hpp"

namespace sundotte {

class HeadlessHost : public RunHost {
 public:
  // start_tick: ticks since midnight at program start. keys: the ticks since program
  // start at which a Space press arrives. Each tick ends on the captures as the clock
  // moves on.
  HeadlessHost(std::uint32_t start_tick, std::vector<std::uint32_t> keys, Captures& captures);

  std::uint32_t clock_tick() override;
  void wait(const DisplayState& display, Keyboard& keys, Wake wake) override;
  void pump(const DisplayState& display, Keyboard& keys) override;

  // Ticks since program start: one more at every wait.
  std::uint32_t ticks_since_start() const { return ticks_; }

 private:
  void deliver_keys(Keyboard& keys);

  std::uint32_t start_tick_;
  std::uint32_t ticks_ = 0;
  std::vector<std::uint32_t> keys_;  // in the order of their ticks
  std::size_t next_key_ = 0;         // the first not yet delivered
  Captures& captures_;
};

// The headless host of the options: the clock from --clock or the local time of day,
// the keys of --keys.
std::unique_ptr<RunHost> open_headless_host(const HostOptions& options, Captures& captures);

}  // namespace sundotte
