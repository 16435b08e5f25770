#include "host/cli/host_command_line.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "display/program_exit.hpp"
#include "host/cli/host_option_table.hpp"
#include "host/cli/printable.hpp"

namespace sundotte {

namespace {

[[noreturn]] void bad_option(std::string_view option, std::string_view why) {
  host_error("host option " + printable(option) + ": " + std::string(why) +
             " (sundotte --help lists the host options)");
}

// A whole decimal number of digits only, as it fits 32 bits.
std::optional<std::uint32_t> read_count(std::string_view text) {
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  std::uint32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Exactly `digits` decimal digits, at most `limit`.
std::optional<std::uint32_t> read_field(std::string_view text, std::size_t digits,
                                        std::uint32_t limit) {
  if (text.size() != digits) return std::nullopt;
  std::optional<std::uint32_t> value = read_count(text);
  if (!value || *value > limit) return std::nullopt;
  return value;
}

std::vector<std::uint32_t> read_keys(std::string_view option, std::string_view text) {
  std::vector<std::uint32_t> keys;
  while (true) {
    std::size_t comma = text.find(',');
    std::optional<std::uint32_t> tick = read_count(text.substr(0, comma));
    if (!tick)
      bad_option(option, "expects ticks as whole numbers separated by commas, as 0,40,500");
    keys.push_back(*tick);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

// A word value as the user may type it: in any case, as the show's own options.
std::string lower_case(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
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
std::optional<double> read_pace(std::string_view option, std::string_view text) {
  const std::string word = lower_case(text);
  if (word == "instant") return std::nullopt;
  if (word == "period") return 1.0;
  constexpr std::size_t longest = 20;
  // The program keeps the C locale, so strtod's point is '.'.
  const double pace = text.size() <= longest && is_decimal(text)
                          ? std::strtod(std::string(text).c_str(), nullptr)
                          : 0.0;
  if (!(pace >= slowest_pace)) {
    bad_option(option,
               "expects instant, period or a number of times the period pace from 0.01 up, as "
               "4 or 0.5");
  }
  return pace;
}

ScreenshotRequest read_screenshot(std::string_view option, std::string_view text) {
  std::size_t colon = text.find(':');
  std::optional<std::uint32_t> tick =
      colon == std::string_view::npos ? std::nullopt : read_count(text.substr(0, colon));
  if (!tick || colon + 1 == text.size()) {
    bad_option(option, "expects T:FILE.png, a tick counted from program start and a file name");
  }
  return {*tick, std::string(text.substr(colon + 1))};
}

// The extension of `path`, in small letters: ".gif".
std::string extension_of(std::string_view path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

RecordFormat read_record_format(std::string_view option, std::string_view path) {
  const std::string extension = extension_of(path);
  if (extension == ".gif") return RecordFormat::gif;
  if (extension == ".mp4") return RecordFormat::mp4;
  bad_option(option, "writes FILE.gif (an animated GIF) or FILE.mp4 (an H.264 video)");
}

void read_option(HostOptions& options, const HostOptionEntry& entry, std::string_view option,
                 std::optional<std::string_view> argument) {
  std::string_view name = entry.name;
  if (!entry.available) bad_option(option, "not available in this build");
  if (entry.argument.empty()) {
    if (argument) bad_option(option, "takes no argument");
  } else if (!argument || argument->empty()) {
    bad_option(option, "needs " + std::string(entry.argument) + ", as in " + option_usage(entry));
  }
  std::string_view value = argument.value_or("");
  if (name == "--help") {
    options.help = true;
  } else if (name == "--version") {
    options.version = true;
  } else if (name == "--headless") {
    options.headless = true;
  } else if (name == "--clock") {
    options.clock_hundredths = read_time_of_day(value);
    if (!options.clock_hundredths) {
      bad_option(option,
                 "expects a time of day HH:MM:SS or HH:MM:SS.CC, from 00:00:00 to "
                 "23:59:59.99");
    }
  } else if (name == "--keys") {
    options.keys = read_keys(option, value);
  } else if (name == "--trace") {
    options.trace_path = std::string(value);
  } else if (name == "--dump-pages") {
    options.dump_pages_dir = std::string(value);
  } else if (name == "--screenshot") {
    options.screenshots.push_back(read_screenshot(option, value));
  } else if (name == "--record") {
    options.record_format = read_record_format(option, value);
    options.record_path = std::string(value);
  } else if (name == "--record-loop") {
    if (extension_of(value) != ".gif") bad_option(option, "writes a GIF: FILE.gif");
    options.record_loop_path = std::string(value);
  } else if (name == "--record-size") {
    if (value == "4:3") {
      options.record_size = RecordSize::four_three;
    } else if (lower_case(value) == "native") {
      options.record_size = RecordSize::native;
    } else {
      bad_option(option, "expects 4:3 or native");
    }
  } else if (name == "--scale") {
    std::optional<std::uint32_t> scale = read_count(value);
    if (!scale || *scale < 1 || *scale > 16) bad_option(option, "expects a whole number 1 to 16");
    options.scale = static_cast<int>(*scale);
  } else if (name == "--fullscreen") {
    options.fullscreen = true;
  } else if (name == "--aspect") {
    const std::string word = lower_case(value);
    if (word != "on" && word != "off") bad_option(option, "expects on or off");
    options.aspect = word == "on";
  } else if (name == "--pace") {
    options.pace = read_pace(option, value);
  }
}

}  // namespace

std::optional<std::uint32_t> read_time_of_day(std::string_view text) {
  // HH:MM:SS, then optionally .CC
  if (text.size() != 8 && text.size() != 11) return std::nullopt;
  if (text[2] != ':' || text[5] != ':') return std::nullopt;
  std::optional<std::uint32_t> hours = read_field(text.substr(0, 2), 2, 23);
  std::optional<std::uint32_t> minutes = read_field(text.substr(3, 2), 2, 59);
  std::optional<std::uint32_t> seconds = read_field(text.substr(6, 2), 2, 59);
  std::optional<std::uint32_t> hundredths = std::uint32_t{0};
  if (text.size() == 11) {
    if (text[8] != '.') return std::nullopt;
    hundredths = read_field(text.substr(9, 2), 2, 99);
  }
  if (!hours || !minutes || !seconds || !hundredths) return std::nullopt;
  return ((*hours * 60 + *minutes) * 60 + *seconds) * 100 + *hundredths;
}

HostOptions read_host_command_line(std::span<const std::string_view> args) {
  HostOptions options;
  std::set<std::string_view> seen;
  std::string tail;
  bool host_options_end = false;
  bool first_word = true;
  for (std::string_view arg : args) {
    if (!host_options_end && arg == "--") {
      host_options_end = true;
      continue;
    }
    if (!host_options_end && arg.starts_with("--")) {
      std::size_t equals = arg.find('=');
      std::string_view name = arg.substr(0, equals);
      std::optional<std::string_view> argument;
      if (equals != std::string_view::npos) argument = arg.substr(equals + 1);
      auto table = host_option_table();
      auto entry = std::find_if(table.begin(), table.end(),
                                [&](const HostOptionEntry& e) { return e.name == name; });
      if (entry == table.end()) bad_option(name, "unknown");
      if (!seen.insert(entry->name).second && entry->name != "--screenshot") {
        bad_option(name, "given more than once");
      }
      read_option(options, *entry, arg, argument);
      continue;
    }
    if (!first_word) tail += ' ';
    tail += arg;
    first_word = false;
  }
  if (!options.keys.empty() && !options.headless) {
    bad_option("--keys", "presses keys only with --headless");
  }
  options.tail = tail.substr(std::min(tail.find_first_not_of(' '), tail.size()));
  return options;
}

}  // namespace sundotte
