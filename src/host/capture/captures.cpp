#include "host/capture/captures.hpp"

#include <algorithm>

#include "display/picture.hpp"

namespace sundotte {

void Captures::add(std::unique_ptr<CaptureSink> sink) {
  sinks_.push_back(std::move(sink));
}

void Captures::event(std::string_view kind, std::string_view args) {
  for (const auto& sink : sinks_) sink->event(tick_, kind, args);
}

void Captures::terminal_print(std::string_view cp437, std::uint8_t attribute, bool line_break) {
  for (const auto& sink : sinks_) sink->terminal_print(cp437, attribute, line_break);
}

void Captures::graphics_print(std::string_view cp437) {
  for (const auto& sink : sinks_) sink->graphics_print(tick_, cp437);
}

void Captures::shown_page_cleared() {
  for (const auto& sink : sinks_) sink->shown_page_cleared(tick_);
}

bool Captures::wants_pictures() const {
  return std::any_of(sinks_.begin(), sinks_.end(),
                     [](const auto& sink) { return sink->wants_pictures(); });
}

void Captures::tick_ends(std::uint32_t tick, const DisplayState& display) {
  if (!wants_pictures()) {
    tick_ends(tick, nullptr);
    return;
  }
  const ShownPicture picture = shown_picture(display);
  tick_ends(tick, &picture);
}

void Captures::tick_ends(std::uint32_t tick, const ShownPicture* picture) {
  if (picture != nullptr) {
    for (const auto& sink : sinks_) {
      if (sink->wants_pictures()) sink->tick_ended(tick, *picture);
    }
  }
  tick_ = tick + 1;
}

void Captures::animation_begins(const DisplayState& display, bool ends_by_time) {
  for (const auto& sink : sinks_) sink->animation_begins(tick_, display, ends_by_time);
}

void Captures::finish(const DisplayState& display, int status) {
  const ShownPicture last = wants_pictures() ? shown_picture(display) : ShownPicture{};
  for (const auto& sink : sinks_) sink->finish(tick_, last, status);
}

}  // namespace sundotte
