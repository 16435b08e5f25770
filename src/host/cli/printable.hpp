// Outside text shown in a message: control bytes in hex, so that the message stays one
// line and nothing in it can steer the terminal.
#pragma once

#include <string>
#include <string_view>

namespace sundotte {

std::string printable(std::string_view text);

}  // namespace sundotte
