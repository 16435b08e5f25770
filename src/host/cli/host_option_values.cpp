#include "host/cli/host_option_values.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

#include "display/program_exit.hpp"
#include "host/cli/printable.hpp"

namespace sundotte {

namespace {

// Exactly `digits` decimal digits, at most `limit`.
std::optional<std::uint32_t> read_field(std::string_view text, std::size_t digits,
                                        std::uint32_t limit) {
  if (text.size() != digits) return std::nullopt;
  std::optional<std::uint32_t> value = read_count(text);
  if (!value || *value > limit) return std::nullopt;
  return value;
}

}  // namespace

void bad_option(std::string_view option, std::string_view why) {
  host_error(printable(option) + ": " + std::string(why));
}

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

std::optional<std::uint32_t> read_window_id(std::string_view text) {
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  std::uint32_t id = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id, base);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || id == 0) {
    return std::nullopt;
  }
  return id;
}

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

std::string lower_case(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string extension_of(std::string_view path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

}  // namespace sundotte
