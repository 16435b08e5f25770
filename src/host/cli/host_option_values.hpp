// The values of host options as the user types them, and the host error of a bad one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sundotte {

// The host error of a bad host option: `option` as it was written, and why, in a line
// that fits a terminal's width with the program's name before it.
[[noreturn]] void bad_option(std::string_view option, std::string_view why);

// A whole decimal number of digits only, as it fits 32 bits.
std::optional<std::uint32_t> read_count(std::string_view text);

// An X window's id as X tools show it, 0x1a00007, or in decimal, 27262983; nothing when
// malformed, 0 or beyond 32 bits.
std::optional<std::uint32_t> read_window_id(std::string_view text);
inline constexpr std::string_view window_id_expected =
    "expects an X window id, as 0x1a00007 or 27262983";

// "HH:MM:SS" or "HH:MM:SS.CC" as hundredths since midnight; nothing when malformed.
std::optional<std::uint32_t> read_time_of_day(std::string_view text);

// A word value as the user may type it: in any case, as the show's own options.
std::string lower_case(std::string_view text);

// The extension of `path`, in small letters: ".gif".
std::string extension_of(std::string_view path);

}  // namespace sundotte
