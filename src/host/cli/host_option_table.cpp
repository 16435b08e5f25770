#include "host/cli/host_option_table.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "host/cli/host_option_values.hpp"

namespace sundotte {

namespace {

// The readers of the rows: each takes the value of its option into the options.

template <bool HostOptions::*flag>
void set(HostOptions& options, std::string_view /*option*/, std::string_view /*value*/) {
  options.*flag = true;
}

template <std::optional<std::string> HostOptions::*path>
void take_path(HostOptions& options, std::string_view /*option*/, std::string_view value) {
  options.*path = std::string(value);
}

void read_clock(HostOptions& options, std::string_view option, std::string_view value) {
  options.clock_hundredths = read_time_of_day(value);
  if (!options.clock_hundredths) {
    bad_option(option, "expects HH:MM:SS[.CC], from 00:00:00 to 23:59:59.99");
  }
}

void read_keys(HostOptions& options, std::string_view option, std::string_view value) {
  std::vector<std::uint32_t> keys;
  while (true) {
    std::size_t comma = value.find(',');
    std::optional<std::uint32_t> tick = read_count(value.substr(0, comma));
    if (!tick) bad_option(option, "expects ticks separated by commas, as 0,40,500");
    keys.push_back(*tick);
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
  }
  std::sort(keys.begin(), keys.end());
  options.keys = keys;
}

void read_screenshot(HostOptions& options, std::string_view option, std::string_view value) {
  std::size_t colon = value.find(':');
  std::optional<std::uint32_t> tick =
      colon == std::string_view::npos ? std::nullopt : read_count(value.substr(0, colon));
  if (!tick || colon + 1 == value.size()) {
    bad_option(option, "expects T:FILE.png, a tick and a file name");
  }
  options.screenshots.push_back({*tick, std::string(value.substr(colon + 1))});
}

void read_record(HostOptions& options, std::string_view option, std::string_view value) {
  const std::string extension = extension_of(value);
  if (extension == ".gif") {
    options.record_format = RecordFormat::gif;
  } else if (extension == ".mp4") {
    options.record_format = RecordFormat::mp4;
  } else {
    bad_option(option, "writes FILE.gif (a GIF) or FILE.mp4 (a video)");
  }
  options.record_path = std::string(value);
}

void read_record_loop(HostOptions& options, std::string_view option, std::string_view value) {
  if (extension_of(value) != ".gif") bad_option(option, "writes a GIF: FILE.gif");
  options.record_loop_path = std::string(value);
}

void read_record_size(HostOptions& options, std::string_view option, std::string_view value) {
  if (value == "4:3") {
    options.record_size = RecordSize::four_three;
  } else if (lower_case(value) == "native") {
    options.record_size = RecordSize::native;
  } else if (lower_case(value) == "sharp") {
    options.record_size = RecordSize::sharp;
  } else {
    bad_option(option, "expects 4:3, native or sharp");
  }
}

void read_scale(HostOptions& options, std::string_view option, std::string_view value) {
  std::optional<std::uint32_t> scale = read_count(value);
  if (!scale || *scale < 1 || *scale > 16) bad_option(option, "expects a whole number 1 to 16");
  options.scale = static_cast<int>(*scale);
}

void read_aspect(HostOptions& options, std::string_view option, std::string_view value) {
  const std::string word = lower_case(value);
  if (word != "on" && word != "off") bad_option(option, "expects on or off");
  options.aspect = word == "on";
}

// The slowest pace taken: a hundred times slower than the period machine, the scene
// then takes over an hour to draw.
constexpr double slowest_pace = 0.01;

// Digits, and a point with digits after it: 4, 0.5, 12.25.
bool is_decimal(std::string_view text) {
  const auto digits = [](std::string_view part) {
    return !part.empty() &&
           std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) return digits(text);
  return digits(text.substr(0, point)) && digits(text.substr(point + 1));
}

// instant: none; period: 1; else a decimal number, as 4 or 0.5.
void read_pace(HostOptions& options, std::string_view option, std::string_view value) {
  const std::string word = lower_case(value);
  if (word == "instant") {
    options.pace = std::nullopt;
    return;
  }
  if (word == "period") {
    options.pace = 1.0;
    return;
  }
  constexpr std::size_t longest = 20;
  // The program keeps the C locale, so strtod's point is '.'.
  const double pace = value.size() <= longest && is_decimal(value)
                          ? std::strtod(std::string(value).c_str(), nullptr)
                          : 0.0;
  if (!(pace >= slowest_pace)) {
    bad_option(option, "expects instant, period or a number 0.01 or more, as 4");
  }
  options.pace = pace;
}

void read_window_id_option(HostOptions& options, std::string_view option, std::string_view value) {
  options.saver_window = read_window_id(value);
  if (!options.saver_window) bad_option(option, window_id_expected);
}

// Read at the command line's end, with --window-id and XSCREENSAVER_WINDOW.
void read_root(HostOptions& /*options*/, std::string_view /*option*/, std::string_view /*value*/) {}

using enum HostPart;
using enum HostGroup;

constexpr std::array<HostGroupEntry, 4> groups{{
    {watch, "Watching"},
    {record, "Recording"},
    {test, "Testing"},
    {other, "Other options"},
}};

constexpr std::array<HostOptionEntry, 18> table{{
    {"--fullscreen", "", "start full screen (Alt+Enter toggles it)", watch, window, false,
     set<&HostOptions::fullscreen>},
    {"--scale", "N", "window size: N times 320 x 240, or 320 x 200 with --aspect=off", watch,
     window, false, read_scale},
    {"--aspect", "on/off",
     "on: the picture at 4:3 as a VGA monitor showed it (the default); off: square pixels", watch,
     window, false, read_aspect},
    {"--pace", "instant/period/N",
     "how fast the machine draws: instant (the default), period (as a PC of 1995 did, the "
     "clock moving on meanwhile) or N times the period pace",
     watch, always, false, read_pace},
    {"--forever", "",
     "play the show again and again, a short black pause between shows, each with the scene of "
     "its time of day unless /S is given",
     watch, always, false, set<&HostOptions::forever>},
    {"--window-id", "ID",
     "as a screen saver module (also -window-id ID): draw into the X window ID, take no keys and "
     "play for ever, the tail after /X/D300",
     watch, window, false, read_window_id_option},
    {"--root", "",
     "as --window-id (also -root), into the window that XSCREENSAVER_WINDOW names, or else the "
     "root window",
     watch, window, false, read_root},
    {"--record", "FILE",
     "write the whole show as an animated GIF (FILE.gif) or an H.264 video timed in ticks "
     "(FILE.mp4)",
     record, recording, false, read_record},
    {"--record-loop", "FILE.gif", "write the eight frames of the animation as an endless GIF loop",
     record, recording, false, read_record_loop},
    {"--record-size", "SIZE",
     "recording size: 4:3 (the default: a GIF 640 x 480, a video 1280 x 960), sharp (1600 x "
     "1200, every pixel the same 5 x 6 block) or native (640 x 400)",
     record, recording, false, read_record_size},
    {"--screenshot", "T:FILE.png",
     "write the picture shown at the end of tick T as an indexed PNG (may be repeated)", record,
     always, true, read_screenshot},
    {"--headless", "",
     "no window; the clock is virtual and moves one tick whenever the show waits, and only "
     "--keys presses keys",
     test, always, false, set<&HostOptions::headless>},
    {"--clock", "HH:MM:SS[.CC]", "time of day at program start (default: the local time)", test,
     always, false, read_clock},
    {"--keys", "T[,T...]",
     "with --headless: a Space press arrives when the clock reaches tick T, counted from "
     "program start (0: waiting from the start)",
     test, always, false, read_keys},
    {"--trace", "FILE", "write the event trace to FILE", test, always, false,
     take_path<&HostOptions::trace_path>},
    {"--dump-pages", "DIR",
     "when the animation begins, write DIR/page0.png ... DIR/page7.png (DIR is created if "
     "missing)",
     test, always, false, take_path<&HostOptions::dump_pages_dir>},
    {"--help", "", "host usage on stdout (the show's own help is /?)", other, always, false,
     set<&HostOptions::help>},
    {"--version", "", "version line", other, always, false, set<&HostOptions::version>},
}};

// The usage's opening, before the groups.
constexpr std::string_view usage_line = "Usage: sundotte [HOST OPTIONS] [--] [TAIL WORDS ...]";
constexpr std::array<std::string_view, 2> tail_words{
    "The tail words are the show's own options, as in sundotte /s2/t1/d60.",
    "sundotte /? lists them."};

// The blanks before an option, and between the longest one and its help.
constexpr std::size_t option_indent = 2;
constexpr std::size_t option_gap = 2;

}  // namespace

bool HostParts::has(HostPart part) const {
  switch (part) {
    case HostPart::always:
      return true;
    case HostPart::window:
      return window;
    case HostPart::recording:
      return recording;
  }
  return false;
}

std::span<const HostOptionEntry> host_option_table() {
  return table;
}

std::string option_usage(const HostOptionEntry& entry) {
  std::string usage(entry.name);
  if (!entry.argument.empty()) usage.append("=").append(entry.argument);
  return usage;
}

std::span<const HostGroupEntry> host_option_groups() {
  return groups;
}

std::string wrapped(std::string_view first, std::string_view words, std::size_t indent,
                    std::size_t columns) {
  std::string text;
  std::string line(first);
  bool line_has_words = false;
  while (!words.empty()) {
    const std::size_t blank = words.find(' ');
    const std::string_view word = words.substr(0, blank);
    words.remove_prefix(blank == std::string_view::npos ? words.size() : blank + 1);
    if (word.empty()) continue;
    if (line_has_words && line.size() + 1 + word.size() > columns) {
      text += line + "\n";
      line.assign(indent, ' ');
      line_has_words = false;
    }
    if (line_has_words) line += ' ';
    line += word;
    line_has_words = true;
  }
  return text + line + "\n";
}

std::string host_usage(const HostParts& parts) {
  std::size_t width = 0;
  for (const HostOptionEntry& entry : table) {
    if (parts.has(entry.needs)) width = std::max(width, option_usage(entry).size());
  }
  const std::size_t help_column = option_indent + width + option_gap;
  std::string text = std::string(usage_line) + "\n";
  for (std::string_view sentence : tail_words) text += wrapped("", sentence, 0);
  for (const HostGroupEntry& group : groups) {
    bool titled = false;
    for (const HostOptionEntry& entry : table) {
      if (entry.group != group.group || !parts.has(entry.needs)) continue;
      if (!titled) {
        text += '\n';
        text += group.title;
        text += ":\n";
      }
      titled = true;
      std::string first = std::string(option_indent, ' ') + option_usage(entry);
      first.resize(help_column, ' ');
      text += wrapped(first, entry.help, help_column);
    }
  }
  return text;
}

}  // namespace sundotte
