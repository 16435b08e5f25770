// What the page shows of the run beside the canvas: the event trace in
// window.sundotte.trace as the run goes, in the lines of the trace file, when the page
// keeps it, and the text printed on the start-up screen (the help) in the page's terminal.
#pragma once

#include "host/capture/capture_sink.hpp"

namespace sundotte {

class PageSink : public CaptureSink {
 public:
  explicit PageSink(bool keep_trace) : keep_trace_(keep_trace) {}

  void event(std::uint32_t tick, std::string_view kind, std::string_view args) override;
  void terminal_print(std::string_view cp437, std::uint8_t attribute, bool line_break) override;

 private:
  bool keep_trace_;
};

}  // namespace sundotte
