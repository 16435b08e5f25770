// The display and timing services: the one display state, the keyboard, the random
// generator, the host port and the capture side, behind the services the show calls.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "display/capture_side.hpp"
#include "display/display_state.hpp"
#include "display/draw_string.hpp"
#include "display/drawing_clock.hpp"
#include "display/host_port.hpp"
#include "display/keyboard.hpp"
#include "display/period_cost.hpp"
#include "display/random.hpp"
#include "display/types.hpp"

namespace sundotte {

class Machine {
 public:
  // pace: how many times quicker than the period machine the services draw, the clock
  // moving on as they do; none: at once, the clock standing still while they draw.
  Machine(HostPort& port, CaptureSide& captures, std::optional<double> pace = std::nullopt)
      : port_(port), captures_(captures), display_(start_up_display()), drawing_(pace) {}

  DisplayState& display() { return display_; }
  const DisplayState& display() const { return display_; }
  Keyboard& keyboard() { return keyboard_; }
  const Keyboard& keyboard() const { return keyboard_; }
  // Whether the program has ended through end_program, as the show ends: at the help or
  // after the wipe.
  bool ended() const { return ended_; }

  // Screen model.
  void set_pages(i16 active, i16 visual);
  void clear_page();
  void set_text_cursor(i16 row, i16 column);
  void set_text_color(i16 colour);
  void print_text(std::string_view text);
  void print_line(std::string_view text);
  [[noreturn]] void end_program();
  // One DAC entry written through the ports; only the low 8 bits of each value reach them.
  void write_dac(i16 index, i16 red, i16 green, i16 blue);

  // Drawing primitives and draw strings, on the active page.
  void plot_point(PointArg point, i16 colour);
  void draw_line(PointArg first, PointArg second, i16 colour, i16 style, LineKind kind);
  void draw_circle(PointArg centre, float radius, i16 colour,
                   std::optional<float> aspect = std::nullopt);
  void flood_fill(PointArg point, i16 fill, i16 border);
  void pattern_fill(PointArg point, std::string_view tile, i16 border,
                    std::optional<std::string_view> background = std::nullopt);
  void save_block(PointArg first, PointArg second, BlockBuffer& buffer);
  void put_block(PointArg point, const BlockBuffer& buffer, CombineMode mode);
  void draw_string(std::string_view text);
  void draw_string(const DrawSteps& steps);  // a draw string read once, drawn again

  // Timer, keyboard, pause and random numbers.
  float timer_seconds();
  void sleep_until_next_tick();  // hands control to the host until the clock moves on
  std::string poll_key();
  void pause_seconds(std::int32_t n);
  float next_random(float x) { return random_.next(x); }

  // The eight frames are finished and the animation begins.
  void begin_animation(bool ends_by_time) { captures_.animation_begins(display_, ends_by_time); }
  // The help screen has been printed.
  void help_shown() { captures_.event("help", ""); }

 private:
  // What a call cost the period machine: its fixed cost, `items` items and the pixels it
  // added to the work count since `before`.
  double spent(const ServiceCost& cost, std::uint64_t items, const Work& before) const;
  // At a pace, the clock moves on past every tick boundary the charges pass, the host
  // presenting the picture as it stands and taking in keys.
  void charge(double period_us);

  HostPort& port_;
  CaptureSide& captures_;
  DisplayState display_;
  Keyboard keyboard_;
  Random random_;
  DrawingClock drawing_;
  bool ended_ = false;
};

}  // namespace sundotte
