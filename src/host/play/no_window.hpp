// The host of a run in real time in a program built without a window (the WebAssembly
// program): the show goes as far as it can without a host (the help, which only prints);
// its first look at the clock, wait or key is a host error, and the show never began.
#pragma once

#include "host/play/run_host.hpp"

namespace sundotte {

class NoWindow : public RunHost {
 public:
  std::uint32_t clock_tick() override;
  void wait(const DisplayState& display, Keyboard& keys, Wake wake) override;
  void pump(const DisplayState& display, Keyboard& keys) override;
  bool opened() const override { return false; }
};

}  // namespace sundotte
