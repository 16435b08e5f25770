// The ghost: drawn once on page 0 and kept as a block; the ghost and the title are then
// cut into the eight scene pages.
#include "scene/ghost.hpp"

#include <cstdlib>

#include "scene/lighting.hpp"

namespace sundotte {

namespace {

constexpr i16 ghost_outline = 7;

// The head's circle is drawn with this aspect: a little narrower than tall.
constexpr float head_aspect = 1.1f;

constexpr std::string_view robe_front =
    "C7BM 63,25;R5;M+10,+5;F4D15E1D20FD60M+5,+25M-20,-35M-5,-15M+7,+40F5L5H10M-5,-15M+1,+20";
constexpr std::string_view robe_back_and_sleeve =
    "M-20,-40H2U30M-5,+26M-2,-25M-2,+5M-3,-10M-4,+15M-2,-10M-5,+20M-2,-30M-2,+10M-3,-30;"
    "U1F2E3FEF2E2F3E4D2E2F3E2U1E2F1EFE2F3E2U1FEU4";

// The attribute the whole figure is repainted in, by the value of scene_kind at the
// moment of the call: settled (0 day, 1 night, 2 dawn) when the set-up draws it, still
// the /S value when the story does. Other values leave the ghost in its outline colour.
constexpr i16 no_recolour = -1;
i16 ghost_colour(i16 scene_kind) {
  switch (scene_kind) {
    case 0:
      return 6;
    case 1:
    case 2:
      return 15;
    default:
      return no_recolour;
  }
}

// Putting a block with OR and then XOR at one place clears on the page every bit that
// is set in the block: the block is cut into the picture.
void cut_in(Machine& machine, PointArg where, const BlockBuffer& block) {
  machine.put_block(where, block, CombineMode::or_);
  machine.put_block(where, block, CombineMode::xor_);
}

}  // namespace

void draw_ghost(Show& show) {
  Machine& machine = show.machine;
  machine.set_pages(0, 7);
  machine.draw_circle(at(50, 20), 15.0f, ghost_outline, head_aspect);
  machine.draw_string(robe_front);
  machine.draw_string(robe_back_and_sleeve);
  machine.flood_fill(at(50, 20), ghost_outline, ghost_outline);
  machine.flood_fill(step(15, 15), ghost_outline, ghost_outline);
  const i16 colour = ghost_colour(show.settings.scene_kind);
  if (colour != no_recolour) machine.flood_fill(at(65, 35), colour, 0);
  machine.save_block(at(5, 5), at(90, 155), show.ghost_block);
  machine.clear_page();
}

void place_ghost(Show& show) {
  Machine& machine = show.machine;
  for (i16 a = -3; a <= 4; ++a) {
    machine.set_pages(static_cast<i16>(a + 3), 7);
    cut_in(machine, at(234, static_cast<i16>(std::abs(a) + 4)), show.ghost_block);
  }
}

void place_title(Show& show) {
  Machine& machine = show.machine;
  const PointArg top_line = show.settings.scene_kind == scene_night ? at(2, 29) : at(5, 10);
  for (show.page_counter = 0; show.page_counter <= 7; ++show.page_counter) {
    machine.set_pages(show.page_counter, 7);
    cut_in(machine, top_line, show.title_top_block);
    cut_in(machine, at(15, 163), show.title_bottom_block);
  }
}

}  // namespace sundotte
