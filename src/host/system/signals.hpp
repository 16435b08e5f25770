// Signals that end the run, and those that would kill it without a word.
//
// SIGINT, SIGTERM, SIGQUIT and SIGHUP end the run at once and cleanly: the handler only
// notes the signal; the hosts look at the note whenever the show waits or takes in keys.
// SIGHUP is left ignored when the program was started ignoring it (nohup).
//
// SIGPIPE and SIGXFSZ are ignored: a pipe whose reader has gone and a file size limit
// become write errors, reported as a full disk is, with no output left half-written.
//
// Under node the program runs in a worker thread, and node's main thread takes the
// signals (host/web/node_worker.js): it notes them in a cell the two threads share, which
// is where the run reads its note and where a sleep waits.
#pragma once

#include <signal.h>

#include <array>
#include <chrono>
#include <optional>

namespace sundotte {

// Installs the handlers and puts the earlier ones back when it goes. A signal noted
// before it was made stays noted.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  static constexpr std::array<int, 6> handled_{SIGINT, SIGTERM, SIGQUIT, SIGHUP, SIGPIPE, SIGXFSZ};
  std::array<struct sigaction, handled_.size()> saved_{};
};

// The signal that asked the run to stop, or 0.
int stop_signal();

// Ends the run with status 128 + N when signal N has arrived.
void stop_if_signalled();

// Sleeps for `time`, or less when a signal comes meanwhile.
void sleep_unless_signalled(std::chrono::milliseconds time);

// For a thread that watches over the run: waits until a signal is noted or
// wake_signal_watch() is called (true; a wake may also be one left from an earlier
// signal), or until `deadline` has passed (false).
bool wait_for_signal_note(std::optional<std::chrono::steady_clock::time_point> deadline);
void wake_signal_watch();

}  // namespace sundotte
