#include "host/realtime/real_time_host.hpp"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "display/program_exit.hpp"
#include "host/system/signals.hpp"

namespace sundotte {

namespace {

bool stats_asked() {
  const char* value = std::getenv("SUNDOTTE_STATS");
  return value != nullptr && std::string_view(value) == "1";
}

std::chrono::nanoseconds process_cpu_time() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return std::chrono::seconds{now.tv_sec} + std::chrono::nanoseconds{now.tv_nsec};
}

}  // namespace

RealTimeHost::RealTimeHost(std::unique_ptr<Screen> screen, RealClock clock, Captures& captures,
                           std::chrono::milliseconds final_hold)
    : screen_(std::move(screen)),
      clock_(std::move(clock)),
      captures_(captures),
      final_hold_(final_hold),
      feed_(*screen_) {
  if (stats_asked()) stats_.emplace();
}

RealTimeHost::~RealTimeHost() {
  if (!stats_) return;
  std::fprintf(stderr,
               "sundotte stats: renderer %s, presents %llu, presenting cpu %.6f s, ticks %llu, "
               "final hold %.3f s\n",
               screen_->renderer_name().c_str(), static_cast<unsigned long long>(stats_->presents),
               std::chrono::duration<double>(stats_->present_cpu).count(),
               static_cast<unsigned long long>(clock_.ticks_since_start()),
               std::chrono::duration<double>(stats_->held).count());
}

std::uint32_t RealTimeHost::clock_tick() {
  waits_from_ = clock_.ticks_since_start();
  return clock_.tick_of(waits_from_);
}

void RealTimeHost::wait(const DisplayState& display, Keyboard& keys, Wake wake) {
  stop_if_signalled();
  feed_.show_ran();
  const std::uint64_t key_downs = keys.key_downs();
  take_keys(keys);
  end_passed_ticks(display, clock_.ticks_since_start());
  present_if_changed(display);
  // The boundary after the tick the show read, or the last wait waited for, on the
  // clock: a wake that came late (a loaded machine) does not put off the next wait, so
  // the paced drawing keeps to the clock as it does on the virtual one.
  const std::uint64_t next = waits_from_ + 1;
  while (clock_.ticks_since_start() < next) {
    if (wake == Wake::at_tick_or_key_down && keys.key_downs() > key_downs) break;
    sleep_until(clock_.moment_of(next), keys);
  }
  const std::uint64_t now = clock_.ticks_since_start();
  yielded_at_ = now;
  end_passed_ticks(display, now);
  waits_from_ = std::min(now, next);
}

void RealTimeHost::pump(const DisplayState& display, Keyboard& keys) {
  stop_if_signalled();
  feed_.show_ran();
  take_keys(keys);
  end_passed_ticks(display, clock_.ticks_since_start());
  present_if_changed(display);
  // While the show draws without waiting, the screen has its turn once a tick (the
  // browser paints and takes key-downs).
  if (ended_ > yielded_at_) {
    sleep_until(clock_.now(), keys);
    yielded_at_ = ended_;
  }
}

int RealTimeHost::program_ends(const DisplayState& display, int status) {
  // A closed screen, an error or a signal ends the run at once.
  if (screen_->closed() || status != 0) return status;
  feed_.show_ran();
  const std::chrono::nanoseconds cpu_before = cpu_now();
  feed_.present(display);
  presented(cpu_before);
  const RealClock::Time start = clock_.now();
  const RealClock::Time until = start + final_hold_;
  while (!screen_->closed() && stop_signal() == 0 && clock_.now() < until) {
    screen_->sleep_until(until, nullptr);
  }
  if (stats_) stats_->held = clock_.now() - start;
  // A signal in the hold ends it at once, with the signal's status.
  return stop_signal() != 0 ? 128 + stop_signal() : status;
}

void RealTimeHost::take_keys(Keyboard& keys) {
  screen_->take_keys(&keys);
  end_if_closed();
}

void RealTimeHost::sleep_until(RealClock::Time until, Keyboard& keys) {
  screen_->sleep_until(until, &keys);
  end_if_closed();
  // A signal does not wake every screen: each sleeps a short while at most.
  stop_if_signalled();
}

void RealTimeHost::end_if_closed() const {
  if (!screen_->closed()) return;
  // Closing the window ends the program at once. A signal that came first ends it with
  // its own status: a screen saver daemon ends its module so, then its window goes.
  stop_if_signalled();
  throw ProgramExit{0, {}};
}

void RealTimeHost::end_passed_ticks(const DisplayState& display, std::uint64_t passed) {
  for (; ended_ < passed; ++ended_) {
    captures_.tick_ends(static_cast<std::uint32_t>(ended_),
                        captures_.wants_pictures() ? &feed_.picture(display) : nullptr);
  }
}

void RealTimeHost::present_if_changed(const DisplayState& display) {
  if (looked_at_ == ended_) return;
  looked_at_ = ended_;
  const std::chrono::nanoseconds cpu_before = cpu_now();
  if (feed_.present_if_changed(display)) presented(cpu_before);
}

std::chrono::nanoseconds RealTimeHost::cpu_now() const {
  return stats_ ? process_cpu_time() : std::chrono::nanoseconds{};
}

void RealTimeHost::presented(std::chrono::nanoseconds cpu_before) {
  if (!stats_) return;
  ++stats_->presents;
  stats_->present_cpu += process_cpu_time() - cpu_before;
}

}  // namespace sundotte
