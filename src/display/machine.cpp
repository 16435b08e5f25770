// The machine's screen, palette, timer, keyboard and pause services: each applies its
// rule to the display state, tells the capture side what it must trace and the host
// what it must wait for.
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "display/clock.hpp"
#include "display/machine.hpp"
#include "display/program_exit.hpp"
#include "display/screen.hpp"

namespace sundotte {
namespace {

std::string low_byte(i16 value) {
  return std::to_string(static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) & 0xFF));
}

// The ticks of pause_seconds(n): 18 a second plus n / 5 rounded to the nearest.
std::uint32_t pause_ticks(std::int32_t n) {
  const auto q = static_cast<std::uint32_t>(n / 5 + (n % 5 > 2 ? 1 : 0));
  return 18 * static_cast<std::uint32_t>(n) + q;
}

constexpr std::int32_t longest_timed_pause = 131071;

}  // namespace

double Machine::spent(const ServiceCost& cost, std::uint64_t items, const Work& before) const {
  return cost.call_us + cost.item_us * static_cast<double>(items) +
         cost.pixel_us * static_cast<double>(display_.work.pixels - before.pixels);
}

void Machine::charge(double period_us) {
  for (std::uint32_t ticks = drawing_.charge(period_us); ticks > 0; --ticks) {
    port_.wait(display_, keyboard_, Wake::at_tick);
  }
}

// The lawn changes pages at every row: the trace line is written into a buffer on the
// stack, not into a string built for a host that may well record nothing.
void Machine::set_pages(i16 active, i16 visual) {
  const PagesCase done = sundotte::set_pages(display_, active, visual);
  if (done == PagesCase::mode_switched) captures_.event("mode", "graphics");
  if (done != PagesCase::unchanged) {
    std::array<char, 16> args;  // two 16-bit numbers and a space
    // The first number ends before the last byte: the space always has its room.
    char* end = std::to_chars(args.data(), args.data() + args.size() - 1, active).ptr;
    *end++ = ' ';
    end = std::to_chars(end, args.data() + args.size(), visual).ptr;
    captures_.event("pages",
                    std::string_view(args.data(), static_cast<std::size_t>(end - args.data())));
    charge(period_costs.set_pages.call_us);
  }
}

void Machine::clear_page() {
  sundotte::clear_page(display_);
  if (display_.mode == ScreenMode::graphics && display_.active_page == display_.visual_page) {
    captures_.shown_page_cleared();
  }
  charge(period_costs.clear_page.call_us);
}

void Machine::set_text_cursor(i16 row, i16 column) {
  sundotte::set_text_cursor(display_, row, column);
  charge(period_costs.setting.call_us);
}

void Machine::set_text_color(i16 colour) {
  sundotte::set_text_color(display_, colour);
  charge(period_costs.setting.call_us);
}

void Machine::print_text(std::string_view text) {
  const bool on_text_screen = display_.mode == ScreenMode::text;
  sundotte::print_text(display_, text);
  if (on_text_screen) {
    captures_.terminal_print(text, text_attribute(display_), false);
  } else {
    captures_.graphics_print(text);
  }
  charge(spent(period_costs.print_text, text.size(), display_.work));
}

void Machine::print_line(std::string_view text) {
  const bool on_text_screen = display_.mode == ScreenMode::text;
  sundotte::print_line(display_, text);
  if (on_text_screen) {
    captures_.terminal_print(text, text_attribute(display_), true);
  } else {
    captures_.graphics_print(text);
  }
  charge(spent(period_costs.print_text, text.size(), display_.work));
}

void Machine::end_program() {
  if (display_.graphics_used) restore_text_screen(display_);
  ended_ = true;
  throw ProgramExit{0, {}};
}

void Machine::write_dac(i16 index, i16 red, i16 green, i16 blue) {
  captures_.event(
      "dac", low_byte(index) + " " + low_byte(red) + " " + low_byte(green) + " " + low_byte(blue));
  // The DAC keeps six bits of each intensity.
  const auto six_bits = [](i16 v) { return static_cast<std::uint8_t>(v & 0x3F); };
  display_.dac[static_cast<std::uint8_t>(index & 0xFF)] =
      Rgb{six_bits(red), six_bits(green), six_bits(blue)};
  charge(period_costs.setting.call_us);
}

float Machine::timer_seconds() {
  return tick_seconds(port_.clock_tick());
}

void Machine::sleep_until_next_tick() {
  port_.wait(display_, keyboard_, Wake::at_tick);
  drawing_.tick_began();
}

std::string Machine::poll_key() {
  port_.pump(display_, keyboard_);
  std::string key = keyboard_.take();
  std::string codes;
  for (const char c : key) {
    if (!codes.empty()) codes += "+";
    codes += std::to_string(static_cast<unsigned char>(c));
  }
  captures_.event("poll", codes.empty() ? "-" : codes);
  return key;
}

// Keys already waiting do not end the pause: only key-downs counted after it begins.
// Ticks are counted from the next one on, so the first comes 0 to 55 ms after the call.
void Machine::pause_seconds(std::int32_t n) {
  captures_.event("pause", std::to_string(n));
  port_.pump(display_, keyboard_);
  const std::uint64_t key_downs_before = keyboard_.key_downs();
  const auto key_down_came = [&] { return keyboard_.key_downs() > key_downs_before; };
  const bool timed = n >= 1 && n <= longest_timed_pause;
  const std::uint32_t ticks = timed ? pause_ticks(n) : 0;
  std::uint32_t counted = 0;
  while (!timed || counted < ticks) {
    const std::uint32_t tick = port_.clock_tick();
    port_.wait(display_, keyboard_, Wake::at_tick_or_key_down);
    drawing_.tick_began();
    if (key_down_came()) return;
    if (port_.clock_tick() != tick) ++counted;
  }
}

}  // namespace sundotte
