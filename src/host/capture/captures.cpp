#include "host/capture/captures.hpp"

#include <algorithm>

#include "display/picture.hpp"

namespace sundotte {

namespace {

bool any_wants_pictures(const std::vector<std::unique_ptr<CaptureSink>>& sinks) {
  return std::any_of(sinks.begin(), sinks.end(),
                     [](const auto& sink) { return sink->wants_pictures(); });
}

}  // namespace

void Captures::add(std::unique_ptr<CaptureSink> sink) {
  sinks_.push_back(std::move(sink));
}

void Captures::event(std::string_view kind, std::string_view args) {
  for (const auto& sink : sinks_) sink->event(elapsed_, kind, args);
}

void Captures::terminal_print(std::string_view cp437, std::uint8_t attribute, bool line_break) {
  for (const auto& sink : sinks_) sink->terminal_print(cp437, attribute, line_break);
}

void Captures::tick_ends(const DisplayState& display) {
  // Rendering the picture costs more than a tick of the show: only when someone looks.
  if (any_wants_pictures(sinks_)) {
    const ShownPicture picture = shown_picture(display);
    for (const auto& sink : sinks_) {
      if (sink->wants_pictures()) sink->tick_ended(elapsed_, picture);
    }
  }
  ++elapsed_;
}

void Captures::animation_begins(const DisplayState& display, bool ends_by_time) {
  for (const auto& sink : sinks_) sink->animation_begins(elapsed_, display, ends_by_time);
}

void Captures::finish(const DisplayState& display, int status) {
  const ShownPicture last = any_wants_pictures(sinks_) ? shown_picture(display) : ShownPicture{};
  for (const auto& sink : sinks_) sink->finish(elapsed_, last, status);
}

}  // namespace sundotte
