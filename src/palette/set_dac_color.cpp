/*
 * Hands the colour on to write_dac, which takes the index first.
 */
#include "palette/set_dac_color.hpp"

namespace sundotte {

void set_dac_color(Show& show, i16 red, i16 green, i16 blue, i16 index) {
  show.machine.write_dac(index, red, green, blue);
}

}  // namespace sundotte
