// What the program asks of its web page (page.js): the address, the canvas, the keys,
// the time to sleep, and what the page shows beside the picture.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/keys/bios_keys.hpp"

namespace sundotte {

// The page's address after its "?", percent-encoded.
std::string page_query();

// Puts a picture of `width` x `height` RGBA pixels into the canvas.
void put_canvas_picture(std::span<const std::uint8_t> rgba, int width, int height);

struct PageKey {
  std::uint16_t usage;  // the key's USB keyboard usage
  KeyMods mods;
};

// The oldest key-down the page has taken and the show not yet; none when none waits.
std::optional<PageKey> next_page_key();

// Hands control to the browser for `ms` milliseconds at most: a key-down ends the sleep
// early. 0 only lets the browser paint and take in events.
void sleep_in_page(double ms);

// Lines of the trace, each with its line break.
void add_page_trace(std::string_view lines);

// From now on window.sundotte.trace holds only the latest `lines` lines (all by default).
void limit_page_trace(std::uint32_t lines);

// Text for the page's terminal, in UTF-8, in the colour of `attribute`.
void print_in_page(std::string_view utf8, std::uint8_t attribute, bool line_break);

// A text of the credits or the tale printed at tick `tick`, in UTF-8 with its English:
// the subtitles beneath the picture, and the words a screen reader speaks. Texts printed
// at one tick show together; a later one replaces them.
void add_page_subtitle(std::uint32_t tick, std::string_view french, std::string_view english);
// The shown page was cleared: its texts are gone.
void clear_page_subtitles();
// The address asked for the English beneath the picture.
void show_page_subtitles();
// The machine draws at `pace` times the period pace: the page says so until the
// animation begins.
void say_page_paced(double pace);
void page_animation_begins();

// Something about the address that the page did not take as given.
void add_page_note(std::string_view text);

// Tick `tick` (counted from program start) has ended on the virtual clock, the canvas
// showing its picture: the page's test hook (window.sundotte.ontick) may look.
void page_tick_ended(std::uint32_t tick);

// The run has ended with `status`; `message` says why when it is not the show's end.
void page_ended(int status, std::string_view message);

}  // namespace sundotte
