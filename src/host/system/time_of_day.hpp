// The host's local time of day, where the show's clock starts when --clock is not given.
#pragma once

#include <cstdint>

namespace sundotte {

// Hundredths of a second since local midnight, 0 to 8,639,999.
std::uint32_t local_time_hundredths();

}  // namespace sundotte
