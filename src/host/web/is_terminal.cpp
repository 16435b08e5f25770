// Under node, Emscripten's own standard streams always say they are terminals: node is
// asked about the descriptor the program was given.
#include "host/is_terminal.hpp"

#include <emscripten.h>

namespace sundotte {

namespace {

// clang-format off
EM_JS(int, node_is_terminal, (int descriptor), {
  return typeof process === "object" && require("tty").isatty(descriptor) ? 1 : 0;
});
// clang-format on

}  // namespace

bool is_terminal(int descriptor) {
  return node_is_terminal(descriptor) == 1;
}

}  // namespace sundotte
