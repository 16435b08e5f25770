#include "host/browser/page_sink.hpp"

#include <optional>

#include "host/browser/page_bridge.hpp"
#include "host/capture/trace_lines.hpp"
#include "host/terminal/cp437_to_utf8.hpp"
#include "intro/tale_in_english.hpp"

namespace sundotte {

void PageSink::event(std::uint32_t tick, std::string_view kind, std::string_view args) {
  if (trace_ == PageTrace::none) return;
  const std::string line = trace_line(tick, kind, args) + '\n';
  if (trace_ == PageTrace::by_line) {
    add_page_trace(line);
    return;
  }
  if (tick != pending_tick_) send_pending();
  pending_tick_ = tick;
  pending_ += line;
}

void PageSink::finish(std::uint32_t /*tick*/, const ShownPicture& /*last*/, int /*status*/) {
  send_pending();
}

void PageSink::send_pending() {
  if (pending_.empty()) return;
  add_page_trace(pending_);
  pending_.clear();
}

void PageSink::graphics_print(std::uint32_t tick, std::string_view cp437) {
  if (const std::optional<std::string_view> english = english_of(cp437)) {
    add_page_subtitle(tick, cp437_to_utf8(cp437), *english);
  }
}

void PageSink::shown_page_cleared(std::uint32_t /*tick*/) {
  clear_page_subtitles();
}

void PageSink::animation_begins(std::uint32_t /*tick*/, const DisplayState& /*display*/,
                                bool /*ends_by_time*/) {
  page_animation_begins();
}

void PageSink::terminal_print(std::string_view cp437, std::uint8_t attribute, bool line_break) {
  print_in_page(cp437_to_utf8(cp437), attribute, line_break);
}

}  // namespace sundotte
