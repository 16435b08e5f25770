#include "host/trace/signals.hpp"

#include <atomic>

#include "display/program_exit.hpp"

namespace sundotte {

namespace {

// The one mutable global of the program: a signal handler can reach nothing else, and
// may do nothing but store into a lock-free atomic. The run reads it at its next wait.
std::atomic<int> noted_signal{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void note_signal(int number) {
  noted_signal.store(number);
}

}  // namespace

StopSignals::StopSignals() {
  struct sigaction action {};
  action.sa_handler = note_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, &saved_int_);
  sigaction(SIGTERM, &action, &saved_term_);
}

StopSignals::~StopSignals() {
  sigaction(SIGINT, &saved_int_, nullptr);
  sigaction(SIGTERM, &saved_term_, nullptr);
}

int stop_signal() {
  return noted_signal.load();
}

void stop_if_signalled() {
  if (int number = stop_signal(); number != 0) throw ProgramExit{128 + number, {}};
}

}  // namespace sundotte
