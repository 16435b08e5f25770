// The credits and the tale in English, line by line beside the French the show prints:
// the page's subtitles, the manual page and the README's table all follow this one table.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace sundotte {

struct TaleLine {
  std::string_view french;   // as the show prints it, code page 437
  std::string_view english;  // plain and faithful, for readers without French
};

// Every text of the credits and the tale in the order the show prints them.
std::span<const TaleLine> tale_in_english();

// The English of a text the show prints; none for a text not in the table.
std::optional<std::string_view> english_of(std::string_view french);

}  // namespace sundotte
