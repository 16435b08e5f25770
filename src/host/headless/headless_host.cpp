#include "host/headless/headless_host.hpp"

#include <algorithm>
#include <string>

#include "display/program_exit.hpp"
#include "host/trace/signals.hpp"

namespace sundotte {

namespace {

constexpr std::uint8_t space = 32;

}  // namespace

HeadlessHost::HeadlessHost(std::uint32_t start_tick, std::vector<std::uint32_t> keys,
                           Captures& captures, TerminalOutput terminal)
    : tick_(start_tick % ticks_per_day),
      keys_(std::move(keys)),
      captures_(captures),
      terminal_(terminal) {
  std::sort(keys_.begin(), keys_.end());
}

void HeadlessHost::wait(const DisplayState& display, Keyboard& keys, Wake) {
  stop_if_signalled();
  // A key for tick 0 has been waiting since the start.
  deliver_keys(keys);
  // On this clock a key-down comes only as the clock moves, so every wait is one tick.
  captures_.tick_ends(display);
  tick_ = (tick_ + 1) % ticks_per_day;
  deliver_keys(keys);
}

void HeadlessHost::pump(const DisplayState&, Keyboard& keys) {
  stop_if_signalled();
  deliver_keys(keys);
}

void HeadlessHost::event(std::string_view kind, std::string_view args) {
  captures_.event(kind, args);
}

void HeadlessHost::terminal_print(std::string_view cp437, std::uint8_t attribute, bool line_break) {
  terminal_.print(cp437, attribute, line_break);
}

void HeadlessHost::animation_begins(const DisplayState& display, bool ends_by_time) {
  captures_.animation_begins(display);
  if (!ends_by_time && next_key_ == keys_.size()) {
    host_error(
        "the animation runs until a key is pressed and no --keys press is still to "
        "come, so the show would never end: stopped at tick " +
        std::to_string(captures_.elapsed()) + " (give /D# or --keys=T)");
  }
}

void HeadlessHost::deliver_keys(Keyboard& keys) {
  for (; next_key_ < keys_.size() && keys_[next_key_] <= captures_.elapsed(); ++next_key_) {
    keys.key_down_with_code(space);
  }
}

}  // namespace sundotte
