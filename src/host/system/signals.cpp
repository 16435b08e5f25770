#include "host/system/signals.hpp"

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

// What becomes of each signal the run handles.
struct sigaction action_for(int number, const struct sigaction& earlier) {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  const bool kept_ignored = number == SIGHUP && earlier.sa_handler == SIG_IGN;
  if (number == SIGPIPE || number == SIGXFSZ || kept_ignored) {
    action.sa_handler = SIG_IGN;
  } else {
    action.sa_handler = note_signal;
    action.sa_flags = SA_RESTART;
  }
  return action;
}

}  // namespace

StopSignals::StopSignals() {
  for (std::size_t i = 0; i < handled_.size(); ++i) {
    sigaction(handled_[i], nullptr, &saved_[i]);
    const struct sigaction action = action_for(handled_[i], saved_[i]);
    sigaction(handled_[i], &action, nullptr);
  }
}

StopSignals::~StopSignals() {
  for (std::size_t i = 0; i < handled_.size(); ++i) sigaction(handled_[i], &saved_[i], nullptr);
}

int stop_signal() {
  return noted_signal.load();
}

void stop_if_signalled() {
  if (int number = stop_signal(); number != 0) throw ProgramExit{128 + number, {}};
}

}  // namespace sundotte
