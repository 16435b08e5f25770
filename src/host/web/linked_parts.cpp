// The WebAssembly program has neither the window nor the recordings (no SDL, no giflib).
#include "host/headless/headless_host.hpp"
#include "host/run/run_parts.hpp"

namespace sundotte {

namespace {

const HostRow hosts[] = {
    {"headless", HostPart::always, on_virtual_clock, open_headless_host},
};

}  // namespace

const RunParts linked_parts{hosts, nullptr};

}  // namespace sundotte
