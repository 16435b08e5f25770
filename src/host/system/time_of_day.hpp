// Where the show's clock starts: the time of day --clock gives, or the host's local time.
#pragma once

#include <cstdint>
#include <optional>

namespace sundotte {

// The time of day given (--clock), or else the host's local time, read only then: in
// hundredths of a second since midnight, 0 to 8,639,999.
std::uint32_t start_time_hundredths(const std::optional<std::uint32_t>& given);

}  // namespace sundotte
