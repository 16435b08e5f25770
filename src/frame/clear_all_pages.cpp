/*
 * Blanks the eight graphics pages by making each active in turn, since a clear reaches only the
 * active page.
 */
#include "frame/clear_all_pages.hpp"

namespace sundotte {

namespace {

constexpr i16 page_shown_while_clearing = 5;

}  // namespace

void clear_all_pages(Show& show) {
  Machine& machine = show.machine;
  for (i16 page = 0; page <= 7; ++page) {
    machine.set_pages(page, page_shown_while_clearing);
    machine.clear_page();
  }
}

}  // namespace sundotte
