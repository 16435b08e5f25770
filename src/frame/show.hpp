// One run of the show: its settings and every program-wide value of the show code,
// beside the machine it draws on.
#pragma once

#include <cstdint>
#include <string>

#include "display/machine.hpp"
#include "display/types.hpp"
#include "frame/settings.hpp"

namespace sundotte {

struct Show {
  explicit Show(Machine& machine_, std::string tail = {})
      : machine(machine_), command_tail(std::move(tail)) {}

  Machine& machine;
  std::string command_tail;  // the DOS command tail as given, before it is read
  Settings settings;

  float tick_time = 0.0f;  // the timer value the last wait_tick saw
  i16 level = 0;           // the running level of ramps and line fades
  i16 line_attr = 0;
  i16 prev_attr = 0;
  i16 dim_prev = 0;

  i16 page_counter = 0;  // shared by the scene's per-page loops and cycle_frames
  float end_time = 0.0f;

  // Grass frames.
  i16 row_y = 0;
  float row_scale = 0.0f;
  i16 row_shift = 0;
  i16 blade_step = 0;
  i16 blade_color = 0;

  // Lawnmower.
  std::string bag_tile;
  std::string engine_tile;
  i16 engine_lift = 0;
  i16 wheel_lift = 0;

  BlockBuffer ghost_block{9001};
  BlockBuffer title_top_block{3001};
  BlockBuffer title_bottom_block{5001};
};

// The program's entry: the whole show, from read_settings to end_program.
void run_show(Show& show);

}  // namespace sundotte
