// Code page 437 text as UTF-8, for the terminal.
#pragma once

#include <string>
#include <string_view>

namespace sundotte {

// Every byte as the glyph it shows on the text screen; control codes 1-31 and 127 as
// their pictures (a terminal must not act on them), 0 as a blank.
std::string cp437_to_utf8(std::string_view cp437);

}  // namespace sundotte
