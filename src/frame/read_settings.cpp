// The command tail, cut at each "/" into eleven option slots, read slot by slot into
// the settings. Nothing is ever refused: out-of-range values fall back to defaults.
#include "frame/read_settings.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "display/number_value.hpp"
#include "display/numbers.hpp"
#include "frame/show_help.hpp"

namespace sundotte {

namespace {

constexpr int slot_count = 11;
constexpr i16 default_text_step = 2;

using Slots = std::array<std::string, slot_count>;

std::string_view without_leading_blanks(std::string_view tail) {
  const auto first = tail.find_first_not_of(" \t");
  return first == std::string_view::npos ? std::string_view{} : tail.substr(first);
}

char upper_case(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Slot 0 takes the text before the first "/", slot k the text after the k-th; the
// eleventh "/" ends the reading.
Slots cut_into_slots(std::string_view tail) {
  Slots slots;
  int slot = 0;
  for (const char c : without_leading_blanks(tail)) {
    if (c == '/') {
      if (slot == slot_count - 1) break;
      ++slot;
    } else {
      slots[slot] += upper_case(c);
    }
  }
  return slots;
}

// The argument's value rounded to a whole number. A value beyond the 16-bit range
// (or no number at all, such as NaN) sticks at a bound, which every field treats as
// out of range.
i16 rounded_value(std::string_view argument) {
  const long double rounded = round_even(static_cast<long double>(number_value(argument)));
  if (rounded >= 32767.0L) return 32767;
  if (!(rounded > -32768.0L)) return -32768;
  return static_cast<i16>(rounded);
}

i16 text_step_value(std::string_view argument) {
  const i16 step = rounded_value(argument);
  return (step < 1 || step > 5) ? default_text_step : step;
}

// Seconds below 1, and numbers that no single can hold, mean: until a key.
float anim_seconds_value(std::string_view argument) {
  const double value = number_value(argument);
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return 0.0f;
  const auto seconds = static_cast<float>(value);
  return seconds >= 1.0f ? seconds : 0.0f;
}

// 0 means the lowest level, 1; outside 0 to 8, the scene's own level.
i16 lawn_level_value(std::string_view argument) {
  i16 level = rounded_value(argument);
  if (level == 0) level = 1;
  if (level < 0 || level > 8) level = 0;
  return level;
}

void read_option(Show& show, std::string_view slot) {
  if (slot.empty()) return;
  Settings& settings = show.settings;
  const std::string_view argument = slot.substr(1);
  switch (slot.front()) {
    case 'T':
      settings.text_step = text_step_value(argument);
      break;
    case 'X':
      settings.skip_story = 1;
      settings.text_step = 5;
      break;
    case 'S':
      settings.scene_kind = rounded_value(argument);
      break;
    case 'D':
      settings.anim_seconds = anim_seconds_value(argument);
      break;
    case '?':
      show_help(show);
    case 'R':
      settings.lawn_red = lawn_level_value(argument);
      break;
    case 'V':
      settings.lawn_green = lawn_level_value(argument);
      break;
    case 'B':
      settings.lawn_blue = lawn_level_value(argument);
      break;
    default:
      break;
  }
}

}  // namespace

void read_settings(Show& show) {
  for (const std::string& slot : cut_into_slots(show.command_tail)) read_option(show, slot);
  if (show.settings.text_step < 1) show.settings.text_step = default_text_step;
}

}  // namespace sundotte
