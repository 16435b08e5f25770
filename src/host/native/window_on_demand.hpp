// The host with a window: the real-time host on the window's screen, whose module is
// loaded with its libraries (SDL2, Xlib) only when the show first looks at the clock,
// waits or takes in keys: a run that only prints, as the help does, maps none of them,
// and the program starts without them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "host/capture/captures.hpp"
#include "host/cli/host_options.hpp"
#include "host/module/host_module.hpp"
#include "host/native/signal_watchdog.hpp"
#include "host/play/run_host.hpp"
#include "host/realtime/real_time_host.hpp"

namespace sundotte {

class WindowOnDemand : public RunHost {
 public:
  WindowOnDemand(const HostOptions& options, Captures& captures)
      : options_(options), captures_(captures) {}

  std::uint32_t clock_tick() override { return host().clock_tick(); }
  void wait(const DisplayState& display, Keyboard& keys, Wake wake) override {
    host().wait(display, keys, wake);
  }
  void pump(const DisplayState& display, Keyboard& keys) override { host().pump(display, keys); }

  // The window's end of the run, when it was opened; then it closes.
  int program_ends(const DisplayState& display, int status) override;
  bool opened() const override { return host_ != nullptr; }

 private:
  // A module that is missing or does not load, and a window that does not open, are
  // host errors.
  RunHost& host();

  const HostOptions& options_;
  Captures& captures_;
  // First made and last gone: it watches over the X connection's whole life.
  std::optional<SignalWatchdog> watchdog_;
  std::optional<HostModule> module_;
  std::unique_ptr<RealTimeHost> host_;  // on the module's screen: goes before it
};

// The run's window: a WindowOnDemand.
std::unique_ptr<RunHost> open_window_on_demand(const HostOptions& options, Captures& captures);

}  // namespace sundotte
