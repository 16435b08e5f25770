// SIGINT and SIGTERM end the run at once and cleanly: the handler only notes the
// signal; the hosts look at the note whenever the show waits or takes in keys.
#pragma once

#include <signal.h>

namespace sundotte {

// Installs the handlers for SIGINT and SIGTERM and puts the earlier ones back when it
// goes. A signal noted before it was made stays noted.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  struct sigaction saved_int_ {};
  struct sigaction saved_term_ {};
};

// The signal that asked the run to stop, or 0.
int stop_signal();

// Ends the run with status 128 + N when signal N has arrived.
void stop_if_signalled();

}  // namespace sundotte
