// The WebAssembly program has neither the window nor the recordings (no SDL, no giflib).
#include "host/run/run_parts.hpp"

namespace sundotte {

const RunParts linked_parts{nullptr, nullptr};

}  // namespace sundotte
