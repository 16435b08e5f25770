#include "host/native/window_on_demand.hpp"

#include <chrono>
#include <utility>

#include "host/realtime/real_clock.hpp"
#include "host/system/run_temporaries.hpp"
#include "host/system/time_of_day.hpp"
#include "host/window/window_port.hpp"

namespace sundotte {

namespace {

// How long the text screen that end_program leaves stays before the window closes.
constexpr std::chrono::milliseconds final_screen_hold{500};

}  // namespace

RunHost& WindowOnDemand::host() {
  if (!host_) {
    if (!module_) module_.emplace("sundotte-window.so", "the window");
    auto& open = module_->function<OpenWindowScreen>("sundotte_open_window_screen");
    if (!watchdog_) watchdog_.emplace();
    std::unique_ptr<Screen> window(open(WindowNeeds{end_at_once}, options_));
    // The clock starts once the window is open: opening it takes no tick of the show.
    RealClock clock(start_time_hundredths(options_.clock_hundredths));
    host_ = std::make_unique<RealTimeHost>(std::move(window), std::move(clock), captures_,
                                           final_screen_hold);
  }
  return *host_;
}

int WindowOnDemand::program_ends(const DisplayState& display, int status) {
  if (!host_) return status;
  const int ended = host_->program_ends(display, status);
  host_.reset();
  watchdog_.reset();
  return ended;
}

std::unique_ptr<RunHost> open_window_on_demand(const HostOptions& options, Captures& captures) {
  return std::make_unique<WindowOnDemand>(options, captures);
}

}  // namespace sundotte
