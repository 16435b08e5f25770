#include "host/system/signals.hpp"

#include <semaphore.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>

#include "display/program_exit.hpp"

namespace sundotte {

namespace {

// The one mutable global of the program: a signal handler can reach nothing else, and
// may do nothing but store into a lock-free atomic. The run reads it at its next wait.
std::atomic<int> noted_signal{0};
static_assert(std::atomic<int>::is_always_lock_free);

// Posted by the handler at each signal it notes, for a thread that waits for one: a
// semaphore is what a handler may post to (sem_post is async-signal-safe). Made before
// the first handler is installed.
struct SignalPosts {
  SignalPosts() { ::sem_init(&posts, 0, 0); }
  ~SignalPosts() { ::sem_destroy(&posts); }
  SignalPosts(const SignalPosts&) = delete;
  SignalPosts& operator=(const SignalPosts&) = delete;
  sem_t posts{};
};

sem_t& signal_posts() {
  static SignalPosts made;
  return made.posts;
}

extern "C" void note_signal(int number) {
  noted_signal.store(number);
  ::sem_post(&signal_posts());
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

#ifdef __EMSCRIPTEN__
// The note node's main thread keeps for the program (an Int32Array on shared memory),
// where the program runs under node's launcher; elsewhere no signal is ever noted.
// clang-format off
EM_JS(int, node_stop_signal, (), {
  const note = Module["stopNote"];
  return note ? Atomics.load(note, 0) : 0;
});

// Whether it could sleep on the note (where there is none, it cannot).
EM_JS(int, node_sleep_unless_signalled, (double milliseconds), {
  const note = Module["stopNote"];
  if (!note) return 0;
  Atomics.wait(note, 0, 0, milliseconds);
  return 1;
});
// clang-format on
#endif

}  // namespace

StopSignals::StopSignals() {
  signal_posts();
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
#ifdef __EMSCRIPTEN__
  if (const int number = node_stop_signal(); number != 0) return number;
#endif
  return noted_signal.load();
}

void stop_if_signalled() {
  if (int number = stop_signal(); number != 0) throw ProgramExit{128 + number, {}};
}

void sleep_unless_signalled(std::chrono::milliseconds time) {
#ifdef __EMSCRIPTEN__
  if (node_sleep_unless_signalled(static_cast<double>(time.count())) != 0) return;
#endif
  // A signal's handler interrupts the sleep.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time);
  const timespec pause{static_cast<std::time_t>(seconds.count()),
                       static_cast<long>((time - seconds) / std::chrono::nanoseconds{1})};
  ::nanosleep(&pause, nullptr);
}

bool wait_for_signal_note(std::optional<std::chrono::steady_clock::time_point> deadline) {
  sem_t& posts = signal_posts();
  if (!deadline) {
    while (::sem_wait(&posts) != 0) {
      if (errno != EINTR) return false;
    }
    return true;
  }
  // sem_timedwait counts on the system clock: the deadline, so far from now on it.
  const auto left = std::max(*deadline - std::chrono::steady_clock::now(),
                             std::chrono::steady_clock::duration::zero());
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch() + left;
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since_epoch);
  const timespec until{static_cast<std::time_t>(seconds.count()),
                       static_cast<long>((since_epoch - seconds) / std::chrono::nanoseconds{1})};
  while (::sem_timedwait(&posts, &until) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

void wake_signal_watch() {
  ::sem_post(&signal_posts());
}

}  // namespace sundotte
