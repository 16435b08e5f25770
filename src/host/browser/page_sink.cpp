#include "host/browser/page_sink.hpp"

#include "host/browser/page_bridge.hpp"
#include "host/capture/trace_lines.hpp"
#include "host/terminal/cp437_to_utf8.hpp"

namespace sundotte {

void PageSink::event(std::uint32_t tick, std::string_view kind, std::string_view args) {
  if (keep_trace_) add_page_trace(trace_line(tick, kind, args) + '\n');
}

void PageSink::terminal_print(std::string_view cp437, std::uint8_t attribute, bool line_break) {
  print_in_page(cp437_to_utf8(cp437), attribute, line_break);
}

}  // namespace sundotte
