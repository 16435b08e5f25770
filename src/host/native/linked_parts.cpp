// The program links the recordings, and the window as its module, loaded when a window opens.
#include "host/headless/headless_host.hpp"
#include "host/native/window_on_demand.hpp"
#include "host/recording/recorders.hpp"
#include "host/run/run_parts.hpp"

namespace sundotte {

namespace {

const HostRow hosts[] = {
    {"headless", HostPart::always, on_virtual_clock, open_headless_host},
    {"window", HostPart::window, in_real_time, open_window_on_demand},
};

}  // namespace

const RunParts linked_parts{hosts, add_recorders};

}  // namespace sundotte
