// Outside text shown in a message: control bytes in hex, so that the message stays one
// line and nothing in it can steer the terminal. The C1 controls (U+0080 to U+009F, which
// a terminal may read as ESC sequences) and bytes that are not UTF-8 are shown in hex as
// well, byte by byte; the rest of UTF-8 stays as it is.
#pragma once

#include <string>
#include <string_view>

namespace sundotte {

std::string printable(std::string_view text);

}  // namespace sundotte
