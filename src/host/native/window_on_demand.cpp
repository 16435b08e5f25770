#include "host/native/window_on_demand.hpp"

#include "host/window/window_port.hpp"

namespace sundotte {

RunHost& WindowOnDemand::host() {
  if (!host_) {
    if (!module_) module_.emplace("sundotte-window.so", "the window");
    auto& open = module_->function<OpenWindowHost>("sundotte_open_window_host");
    host_.reset(open(options_, captures_));
  }
  return *host_;
}

int WindowOnDemand::program_ends(const DisplayState& display, int status) {
  if (!host_) return status;
  const int ended = host_->program_ends(display, status);
  host_.reset();
  return ended;
}

std::unique_ptr<RunHost> open_window_on_demand(const HostOptions& options, Captures& captures) {
  return std::make_unique<WindowOnDemand>(options, captures);
}

}  // namespace sundotte
