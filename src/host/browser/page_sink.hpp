// What the page shows of the run beside the canvas: the event trace in
// window.sundotte.trace as the run goes, in the lines of the trace file, when the page
// keeps it, the text printed on the start-up screen (the help) in the page's terminal, the
// credits and the tale in English beneath the picture, and the animation's start.
#pragma once

#include <cstdint>
#include <string>

#include "host/capture/capture_sink.hpp"

namespace sundotte {

// How the page keeps the trace: not at all; each line as it comes (in real time, where
// the show may wait long and the page reads the trace meanwhile); or each tick's lines in
// one call, when a later tick's first line comes or the run finishes (on the virtual clock,
// where a tick of the scene has near two thousand lines and every call into the page costs).
enum class PageTrace { none, by_line, by_tick };

class PageSink : public CaptureSink {
 public:
  explicit PageSink(PageTrace trace) : trace_(trace) {}

  void event(std::uint32_t tick, std::string_view kind, std::string_view args) override;
  void terminal_print(std::string_view cp437, std::uint8_t attribute, bool line_break) override;
  void graphics_print(std::uint32_t tick, std::string_view cp437) override;
  void shown_page_cleared(std::uint32_t tick) override;
  void animation_begins(std::uint32_t tick, const DisplayState& display,
                        bool ends_by_time) override;
  void finish(std::uint32_t tick, const ShownPicture& last, int status) override;

 private:
  void send_pending();

  PageTrace trace_;
  std::string pending_;  // the lines of pending_tick_ not yet in the page
  std::uint32_t pending_tick_ = 0;
};

}  // namespace sundotte
