// The host without a window: a virtual clock that moves one tick whenever the show
// waits, and key presses scripted by tick. A whole show runs in a fraction of a second
// and is the same every run for the same options and start time.
#pragma once

#include <cstdint>
#include <vector>

#include "display/host_port.hpp"
#include "host/trace/captures.hpp"
#include "host/trace/terminal_output.hpp"

namespace sundotte {

class HeadlessHost : public HostPort {
 public:
  // start_tick: ticks since midnight at program start. keys: the ticks since program
  // start at which a Space press arrives.
  HeadlessHost(std::uint32_t start_tick, std::vector<std::uint32_t> keys, Captures& captures,
               TerminalOutput terminal);

  std::uint32_t clock_tick() override { return tick_; }
  void wait(const DisplayState& display, Keyboard& keys, Wake wake) override;
  void pump(const DisplayState& display, Keyboard& keys) override;
  void event(std::string_view kind, std::string_view args) override;
  void terminal_print(std::string_view cp437, std::uint8_t attribute, bool line_break) override;
  // Only a key can end this animation and none is still to come: the show would never
  // end, so it is stopped here, after the captures have seen the finished frames.
  void animation_begins(const DisplayState& display, bool ends_by_time) override;

 private:
  void deliver_keys(Keyboard& keys);

  std::uint32_t tick_;
  std::vector<std::uint32_t> keys_;  // in the order of their ticks
  std::size_t next_key_ = 0;         // the first not yet delivered
  Captures& captures_;
  TerminalOutput terminal_;
};

}  // namespace sundotte
