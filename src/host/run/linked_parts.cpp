// The program links the recordings, and the window as its module, loaded when a window opens.
#include "host/recording/recorders.hpp"
#include "host/run/run_parts.hpp"
#include "host/run/window_on_demand.hpp"

namespace sundotte {

const RunParts linked_parts{open_window_on_demand, add_recorders};

}  // namespace sundotte
