// The window of a program built without one: the show may run as far as it goes without
// a host (the help, which only prints); the first look at the clock, wait or key is a
// host error.
#pragma once

#include "host/run/run_parts.hpp"

namespace sundotte {

class NoWindow : public ShowWindow {
 public:
  std::uint32_t clock_tick() override;
  void wait(const DisplayState& display, Keyboard& keys, Wake wake) override;
  void pump(const DisplayState& display, Keyboard& keys) override;
  int program_ends(const DisplayState& /*display*/, int status) override { return status; }
  bool opened() const override { return false; }
};

}  // namespace sundotte
