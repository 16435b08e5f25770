// The option a user most likely meant by one the table does not know: "--heedless" is
// one letter away from "--headless".
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "host/cli/host_option_table.hpp"

namespace sundotte {

// How many letters must be put in, taken out, changed or swapped with their neighbour to
// turn `a` into `b`.
std::size_t edit_distance(std::string_view a, std::string_view b);

// The name of the option offered with `parts` nearest to `name`, in any case, when it is
// at most two edits away; the first in the table's order of those equally near.
std::optional<std::string_view> option_suggestion(std::string_view name, const HostParts& parts);

}  // namespace sundotte
