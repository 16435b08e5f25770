#include "host/native/signal_watchdog.hpp"

#include <chrono>

#include "host/system/run_temporaries.hpp"
#include "host/system/signals.hpp"

namespace sundotte {

namespace {

// How long the run has to end by itself after a signal: the window closes in a few
// milliseconds where its server answers, and the whole stays under a second.
constexpr std::chrono::milliseconds grace{800};

}  // namespace

SignalWatchdog::SignalWatchdog() : thread_([this] { watch(); }) {}

SignalWatchdog::~SignalWatchdog() {
  done_.store(true);
  wake_signal_watch();
  thread_.join();
}

void SignalWatchdog::watch() {
  while (!done_.load() && stop_signal() == 0) wait_for_signal_note(std::nullopt);
  const auto deadline = std::chrono::steady_clock::now() + grace;
  while (!done_.load()) {
    if (!wait_for_signal_note(deadline)) end_at_once(128 + stop_signal(), {});
  }
}

}  // namespace sundotte
