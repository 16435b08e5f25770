#include "host/window/window_host.hpp"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "display/program_exit.hpp"
#include "host/system/signals.hpp"
#include "host/system/time_of_day.hpp"
#include "host/window/sdl_keys.hpp"
#include "host/window/signal_watchdog.hpp"
#include "host/window/window_presenter.hpp"

namespace sundotte {

namespace {

// How long the text screen that end_program leaves stays before the window closes.
constexpr std::chrono::milliseconds final_screen_hold{500};

// The longest the window sleeps at once: SIGINT and SIGTERM are seen when it wakes.
constexpr std::chrono::milliseconds longest_sleep{50};

bool stats_asked() {
  const char* value = std::getenv("SUNDOTTE_STATS");
  return value != nullptr && std::string_view(value) == "1";
}

std::chrono::nanoseconds process_cpu_time() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return std::chrono::seconds{now.tv_sec} + std::chrono::nanoseconds{now.tv_nsec};
}

bool is_enter(SDL_Scancode scancode) {
  return scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
}

}  // namespace

struct WindowHost::Window {
  explicit Window(const HostOptions& options);

  void redraw();
  // Takes the events that have come; `first` one is already taken when not null.
  void take_events(Keyboard* keys, const SDL_Event* first);
  void take_event(const SDL_Event& event, Keyboard* keys);
  // Sleeps until `until` at most, or until an event comes: then takes it.
  void sleep_until(std::chrono::steady_clock::time_point until, Keyboard* keys);

  // First made and last gone: it watches over the X connection's whole life.
  SignalWatchdog watchdog;
  WindowPresenter presenter;
  RealClock clock;
  bool redraw_wanted = false;  // the window was exposed or resized
  bool closed = false;
};

WindowHost::Window::Window(const HostOptions& options)
    : presenter(options),
      clock(options.clock_hundredths ? *options.clock_hundredths : local_time_hundredths()) {}

WindowHost::WindowHost(const HostOptions& options, Captures& captures)
    : options_(options), captures_(captures), stats_(stats_asked()) {}

WindowHost::~WindowHost() {
  if (!stats_ || !window_) return;
  const double cpu_s = std::chrono::duration<double>(present_cpu_).count();
  std::fprintf(stderr,
               "sundotte stats: renderer %s, presents %llu, presenting cpu %.6f s, ticks %llu, "
               "final hold %.3f s\n",
               window_->presenter.renderer_name(), static_cast<unsigned long long>(presents_),
               cpu_s, static_cast<unsigned long long>(window_->clock.ticks_since_start()),
               std::chrono::duration<double>(held_).count());
}

std::uint32_t WindowHost::clock_tick() {
  Window& window = open();
  read_ticks_ = window.clock.ticks_since_start();
  return window.clock.tick_of(read_ticks_);
}

void WindowHost::wait(const DisplayState& display, Keyboard& keys, Wake wake) {
  stop_if_signalled();
  Window& window = open();
  const std::uint64_t key_downs = keys.key_downs();
  window.take_events(&keys, nullptr);
  end_passed_ticks(display);
  present_if_changed(display);
  // The clock moves on from the tick at which the show last read it.
  const std::uint64_t next = read_ticks_ + 1;
  while (window.clock.ticks_since_start() < next) {
    if (wake == Wake::at_tick_or_key_down && keys.key_downs() > key_downs) break;
    window.sleep_until(window.clock.moment_of(next), &keys);
    stop_if_signalled();
    if (window.redraw_wanted) window.redraw();
  }
  end_passed_ticks(display);
  read_ticks_ = window.clock.ticks_since_start();
}

void WindowHost::pump(const DisplayState& display, Keyboard& keys) {
  stop_if_signalled();
  open().take_events(&keys, nullptr);
  end_passed_ticks(display);
  present_if_changed(display);
}

int WindowHost::program_ends(const DisplayState& display, int status) {
  // A closed window, an error or a signal ends the run at once.
  if (!window_ || window_->closed || status != 0) return status;
  present(display);
  const auto start = std::chrono::steady_clock::now();
  const auto until = start + final_screen_hold;
  while (!window_->closed && stop_signal() == 0 && std::chrono::steady_clock::now() < until) {
    window_->sleep_until(until, nullptr);
    if (window_->redraw_wanted) window_->redraw();
  }
  held_ = std::chrono::steady_clock::now() - start;
  // A signal in the hold ends it at once, with the signal's status.
  return stop_signal() != 0 ? 128 + stop_signal() : status;
}

WindowHost::Window& WindowHost::open() {
  if (!window_) window_ = std::make_unique<Window>(options_);
  return *window_;
}

void WindowHost::end_passed_ticks(const DisplayState& display) {
  const std::uint64_t passed = window_->clock.ticks_since_start();
  for (; ended_ < passed; ++ended_)
    captures_.tick_ends(static_cast<std::uint32_t>(ended_), display);
}

void WindowHost::present_if_changed(const DisplayState& display) {
  const std::uint64_t now = ended_;
  if (presented_at_ == now) return;
  if (watch_.changed(display)) {
    present(display);
    presented_at_ = now;
  } else if (window_->redraw_wanted) {
    window_->redraw();
  }
}

void WindowHost::present(const DisplayState& display) {
  const auto cpu_before = process_cpu_time();
  window_->presenter.present(shown_picture(display));
  watch_.note(display);
  window_->redraw_wanted = false;
  ++presents_;
  present_cpu_ += process_cpu_time() - cpu_before;
}

void WindowHost::Window::redraw() {
  presenter.redraw();
  redraw_wanted = false;
}

void WindowHost::Window::take_events(Keyboard* keys, const SDL_Event* first) {
  if (first != nullptr) take_event(*first, keys);
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) take_event(event, keys);
  // Closing the window ends the program at once. A signal that came first ends it with
  // its own status: a screen saver daemon ends its module so, then its window goes.
  if (closed && keys != nullptr) {
    stop_if_signalled();
    throw ProgramExit{0, {}};
  }
}

void WindowHost::Window::take_event(const SDL_Event& event, Keyboard* keys) {
  switch (event.type) {
    case SDL_QUIT:
      closed = true;
      break;
    case SDL_SYSWMEVENT:
      if (presenter.destroyed_by(event)) closed = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed = true;
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        redraw_wanted = true;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      presenter.textures_lost();
      redraw_wanted = true;
      break;
    case SDL_KEYDOWN: {
      const SDL_Keysym& key = event.key.keysym;
      // Alt+Enter switches full screen; its Enter is not the show's.
      if (is_enter(key.scancode) && (key.mod & KMOD_ALT) != 0) {
        if (event.key.repeat == 0) {
          presenter.toggle_fullscreen();
          redraw_wanted = false;
        }
        break;
      }
      if (keys != nullptr) press(sdl_bios_key(key.scancode, key.mod), *keys);
      break;
    }
    default:
      break;
  }
}

void WindowHost::Window::sleep_until(std::chrono::steady_clock::time_point until, Keyboard* keys) {
  const auto left = until - std::chrono::steady_clock::now();
  if (left <= std::chrono::steady_clock::duration::zero()) return;
  // Whole milliseconds, rounded up, so that the sleep never ends before `until`; a
  // signal does not wake SDL's wait, so no sleep is longer than the time it may take.
  const auto ms =
      std::min(std::chrono::ceil<std::chrono::milliseconds>(left), longest_sleep).count();
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, static_cast<int>(ms)) != 0) take_events(keys, &event);
}

}  // namespace sundotte
