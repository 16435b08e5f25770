#include "host/terminal/is_terminal.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <unistd.h>
#endif

namespace sundotte {

#ifdef __EMSCRIPTEN__
namespace {

// Under node, Emscripten's standard streams always say they are terminals: node is asked
// about the descriptor the program was given.
// clang-format off
EM_JS(int, node_is_terminal, (int descriptor), {
  return typeof process === "object" && require("tty").isatty(descriptor) ? 1 : 0;
});
// clang-format on

}  // namespace

bool is_terminal(int descriptor) {
  return node_is_terminal(descriptor) == 1;
}
#else
bool is_terminal(int descriptor) {
  return ::isatty(descriptor) == 1;
}
#endif

}  // namespace sundotte
