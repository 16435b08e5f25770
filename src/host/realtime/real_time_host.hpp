// A host in real time, the window's and the page's: the time of day on the real clock,
// waits that sleep on the screen until the clock's next tick boundary (or a key-down),
// the keys the screen takes, and the shown picture on the screen, presented when it
// changed, at most once a tick. Only the screen differs between the two.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "host/capture/captures.hpp"
#include "host/play/run_host.hpp"
#include "host/realtime/real_clock.hpp"
#include "host/realtime/screen.hpp"
#include "host/realtime/screen_feed.hpp"

namespace sundotte {

// SUNDOTTE_STATS=1: what presenting cost and how long the last picture stayed, on stderr
// when the host goes.
struct PresentingStats {
  std::uint64_t presents = 0;
  std::chrono::nanoseconds present_cpu{0};
  RealClock::Time::duration held{};
};

class RealTimeHost : public RunHost {
 public:
  // The clock is running; its ticks end on the captures as they pass. Once the run has
  // ended the last picture stays `final_hold` before the screen closes.
  RealTimeHost(std::unique_ptr<Screen> screen, RealClock clock, Captures& captures,
               std::chrono::milliseconds final_hold = {});
  ~RealTimeHost() override;
  RealTimeHost(const RealTimeHost&) = delete;
  RealTimeHost& operator=(const RealTimeHost&) = delete;

  std::uint32_t clock_tick() override;
  void wait(const DisplayState& display, Keyboard& keys, Wake wake) override;
  void pump(const DisplayState& display, Keyboard& keys) override;
  int program_ends(const DisplayState& display, int status) override;

 private:
  void take_keys(Keyboard& keys);
  void sleep_until(RealClock::Time until, Keyboard& keys);
  // A closed screen ends the run.
  void end_if_closed() const;
  // The ticks that have passed since the last look end, each with the picture as it stands.
  void end_passed_ticks(const DisplayState& display, std::uint64_t passed);
  // Presents the picture when it changed; looks once a tick.
  void present_if_changed(const DisplayState& display);
  // The process's CPU time, when the statistics are asked for.
  std::chrono::nanoseconds cpu_now() const;
  // Counts a present, and the CPU time since `cpu_before` that making and presenting took.
  void presented(std::chrono::nanoseconds cpu_before);

  std::unique_ptr<Screen> screen_;
  RealClock clock_;
  Captures& captures_;
  std::chrono::milliseconds final_hold_;
  ScreenFeed feed_;
  std::uint64_t ended_ = 0;  // ticks since the start that have ended on the captures
  // The tick after which the next wait ends: the one at which the show last read the
  // clock, or the one the last wait waited for.
  std::uint64_t waits_from_ = 0;
  std::optional<std::uint64_t> looked_at_;  // ended_ at the last look at the picture
  std::uint64_t yielded_at_ = 0;            // ended_ when the screen last had its turn
  std::optional<PresentingStats> stats_;
};

}  // namespace sundotte
