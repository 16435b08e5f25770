#include "host/is_terminal.hpp"

#include <unistd.h>

namespace sundotte {

bool is_terminal(int descriptor) {
  return ::isatty(descriptor) == 1;
}

}  // namespace sundotte
