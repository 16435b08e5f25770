#pragma once

#include "frame/show.hpp"

namespace sundotte {

// Writes one DAC entry: red, green, blue, then the index, as the program calls it.
void set_dac_color(Show& show, i16 red, i16 green, i16 blue, i16 index);

}  // namespace sundotte
