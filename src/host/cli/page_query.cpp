#include "host/cli/page_query.hpp"

#include <algorithm>
#include <array>

#include "display/program_exit.hpp"
#include "host/cli/host_command_line.hpp"
#include "host/cli/host_option_values.hpp"
#include "host/cli/printable.hpp"

namespace sundotte {

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The key ticks as --keys reads them, with --headless, which --keys needs: neither needs
// a part the page lacks.
std::optional<std::vector<std::uint32_t>> read_keys(const std::string& ticks) {
  const std::string option = "--keys=" + ticks;
  const std::array<std::string_view, 2> args{"--headless", option};
  try {
    return read_host_command_line(args, HostParts{}).keys;
  } catch (const ProgramExit&) {
    return std::nullopt;
  }
}

// The pace as --pace reads it; false, and the drawing instant, for a value it refuses.
bool read_pace(PageOptions& options, const std::string& value) {
  const std::string option = "--pace=" + value;
  const std::array<std::string_view, 1> args{option};
  try {
    options.pace = read_host_command_line(args, HostParts{}).pace;
    return true;
  } catch (const ProgramExit&) {
    options.pace = std::nullopt;
    return false;
  }
}

void read_parameter(PageOptions& options, const std::string& name, const std::string& value) {
  if (name == "tail") {
    options.tail = value;
  } else if (name == "clock") {
    options.clock_hundredths = read_time_of_day(value);
    if (!options.clock_hundredths) {
      options.notes.push_back("clock=" + printable(value) +
                              " is not HH:MM:SS or HH:MM:SS.CC: the local time is used");
    }
  } else if (name == "pace") {
    if (!read_pace(options, value)) {
      options.notes.push_back("pace=" + printable(value) +
                              " is not instant, period or a number of times the period pace "
                              "from 0.01 up: the drawing is instant");
    }
  } else if (name == "sub") {
    options.english_subtitles = value == "en";
    if (value != "en" && !value.empty()) {
      options.notes.push_back("sub=" + printable(value) +
                              " is not a language of the subtitles, which are in English "
                              "(sub=en): left out");
    }
  } else if (name == "virtual") {
    options.virtual_clock = value == "1";
  } else if (name == "trace") {
    options.trace = value == "1";
  } else if (name == "keys") {
    if (std::optional<std::vector<std::uint32_t>> keys = read_keys(value)) {
      options.keys = *keys;
    } else {
      options.keys.clear();
      options.notes.push_back("keys=" + printable(value) +
                              " is not ticks separated by commas, as 0,40,500: left out");
    }
  } else {
    options.notes.push_back("the parameter " + printable(name) + " is unknown: left out");
  }
}

}  // namespace

std::string percent_decoded(std::string_view text, bool plus_is_blank) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hex_digit(text[i + 1]) >= 0 &&
        hex_digit(text[i + 2]) >= 0) {
      bytes += static_cast<char>(hex_digit(text[i + 1]) * 16 + hex_digit(text[i + 2]));
      i += 2;
    } else if (text[i] == '+' && plus_is_blank) {
      bytes += ' ';
    } else {
      bytes += text[i];
    }
  }
  return bytes;
}

PageOptions read_page_query(std::string_view query) {
  PageOptions options;
  if (query.find('=') == std::string_view::npos) {
    options.tail = percent_decoded(query, false);
  } else {
    while (!query.empty()) {
      const std::size_t amp = query.find('&');
      const std::string_view field = query.substr(0, amp);
      if (!field.empty()) {
        const std::size_t equals = field.find('=');
        const std::string name = percent_decoded(field.substr(0, equals), true);
        const std::string value =
            equals == std::string_view::npos ? "" : percent_decoded(field.substr(equals + 1), true);
        read_parameter(options, name, value);
      }
      if (amp == std::string_view::npos) break;
      query.remove_prefix(amp + 1);
    }
  }
  if (!options.keys.empty() && !options.virtual_clock) {
    options.keys.clear();
    options.notes.push_back("keys= presses keys only on the virtual clock (virtual=1): left out");
  }
  // The tail as the command line joins it: leading blanks removed.
  options.tail.erase(0, std::min(options.tail.find_first_not_of(' '), options.tail.size()));
  return options;
}

}  // namespace sundotte
