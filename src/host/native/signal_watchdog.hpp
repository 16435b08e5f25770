// While the window lives, a signal that asks the run to stop ends it within a second
// even when the X server does not answer (a stopped server holds the run inside the X
// library, which waits in poll() and takes an interrupted call up again): a moment after
// the signal, a thread ends the run at once, its temporaries removed (outputs not yet
// complete are absent), with status 128 + N. A run that ends by itself in that moment
// goes on as it would.
#pragma once

#include <atomic>
#include <thread>

namespace sundotte {

class SignalWatchdog {
 public:
  SignalWatchdog();
  ~SignalWatchdog();
  SignalWatchdog(const SignalWatchdog&) = delete;
  SignalWatchdog& operator=(const SignalWatchdog&) = delete;

 private:
  void watch();

  std::atomic<bool> done_{false};
  std::thread thread_;
};

}  // namespace sundotte
