// What the page shows of the run beside the canvas: the event trace in
// window.sundotte.trace as the run goes, in the lines of the trace file, when the page
// keeps it, the text printed on the start-up screen (the help) in the page's terminal, the
// credits and the tale in English beneath the picture, and the animation's start.
#pragma once

#include "host/capture/capture_sink.hpp"

namespace sundotte {

class PageSink : public CaptureSink {
 public:
  explicit PageSink(bool keep_trace) : keep_trace_(keep_trace) {}

  void event(std::uint32_t tick, std::string_view kind, std::string_view args) override;
  void terminal_print(std::string_view cp437, std::uint8_t attribute, bool line_break) override;
  void graphics_print(std::uint32_t tick, std::string_view cp437) override;
  void shown_page_cleared(std::uint32_t tick) override;
  void animation_begins(std::uint32_t tick, const DisplayState& display,
                        bool ends_by_time) override;

 private:
  bool keep_trace_;
};

}  // namespace sundotte
