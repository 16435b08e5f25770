// Colour arguments of the drawing services, and the rule that they draw on pages only.
#include "display/drawing_colour.hpp"

#include <string>

#include "display/program_exit.hpp"

namespace sundotte {

std::uint8_t use_colour(DisplayState& display, i16 colour) {
  std::uint8_t attribute = display.default_drawing_colour;
  if (colour != default_colour) {
    attribute = static_cast<std::uint8_t>(static_cast<std::uint16_t>(colour) & 0xFFu);
    if (attribute > 15) attribute = 15;
  }
  display.current_drawing_colour = attribute;
  return attribute;
}

void require_graphics(const DisplayState& display, std::string_view service) {
  if (display.mode != ScreenMode::graphics) {
    fatal_error(std::string(service) + ": drawing is not possible on the text screen");
  }
}

}  // namespace sundotte
