#include "host/browser/page_trace.hpp"

#include "host/browser/page_bridge.hpp"
#include "host/trace/trace_writer.hpp"

namespace sundotte {

void PageTrace::event(std::uint32_t tick, std::string_view kind, std::string_view args) {
  add_page_trace(trace_line(tick, kind, args));
}

}  // namespace sundotte
