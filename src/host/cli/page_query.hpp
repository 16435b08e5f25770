// The web page's address as the page's command line: `tail` is the command tail,
// `clock` as --clock, `pace` as --pace, `sub=en` the tale's English beneath the picture,
// and for tests `virtual=1` (the virtual clock of --headless), `keys=T,...` (as --keys)
// and `trace=1` (the trace kept in real time too). A query without any "=" is the tail
// whole, for short links.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sundotte {

struct PageOptions {
  std::string tail;
  std::optional<std::uint32_t> clock_hundredths;  // time of day at start; none: the local time
  std::optional<double> pace;                     // times the period machine's pace; none: instant
  bool english_subtitles = false;
  bool virtual_clock = false;
  std::vector<std::uint32_t> keys;  // Space presses on the virtual clock, ticks since start
  bool trace = false;               // the trace kept in real time (on the virtual clock, always)
  // A page has no error page: a parameter it cannot take is left out, and why is said here.
  std::vector<std::string> notes;
};

// `query`: the address after its "?", percent-encoded, as the browser gives it.
PageOptions read_page_query(std::string_view query);

// %XX as its byte, and "+" as a blank when `plus_is_blank` (form fields); a "%" without
// two hexadecimal digits stays as it is.
std::string percent_decoded(std::string_view text, bool plus_is_blank);

}  // namespace sundotte
