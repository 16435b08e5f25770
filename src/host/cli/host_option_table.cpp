#include "host/cli/host_option_table.hpp"

#include <algorithm>
#include <array>

namespace sundotte {

namespace {

constexpr std::array<HostOptionEntry, 15> table{{
    {"--help", "", "host usage on stdout (the show's own help is /?)", true},
    {"--version", "", "version line", true},
    {"--headless", "",
     "no window; the clock is virtual and moves one tick whenever the show waits, and only "
     "--keys presses keys",
     true},
    {"--clock", "HH:MM:SS[.CC]", "time of day at program start (default: the local time)", true},
    {"--keys", "T[,T...]",
     "with --headless: a Space press arrives when the clock reaches tick T, counted from "
     "program start (0: waiting from the start)",
     true},
    {"--trace", "FILE", "write the event trace to FILE", true},
    {"--dump-pages", "DIR",
     "when the animation begins, write DIR/page0.png ... DIR/page7.png (DIR is created if "
     "missing)",
     true},
    {"--screenshot", "T:FILE.png",
     "write the picture shown at the end of tick T as an indexed PNG (may be repeated)", true},
    {"--record", "FILE",
     "write the whole show as an animated GIF (FILE.gif) or an H.264 video timed in ticks "
     "(FILE.mp4)",
     gif_options_built},
    {"--record-loop", "FILE.gif", "write the eight frames of the animation as an endless GIF loop",
     gif_options_built},
    {"--record-size", "SIZE",
     "recording size: 4:3 (the default: a GIF 640 x 480, a video 1280 x 960) or native (640 x "
     "400)",
     gif_options_built},
    {"--scale", "N", "window size: N times 320 x 240", window_options_built},
    {"--fullscreen", "", "start full screen (Alt+Enter toggles it)", window_options_built},
    {"--aspect", "on/off",
     "on: the picture at 4:3 as a VGA monitor showed it (the default); off: square pixels",
     window_options_built},
    {"--pace", "instant/period/N",
     "how fast the machine draws: instant (the default), period (as a PC of 1995 did, the "
     "clock moving on meanwhile) or N times the period pace",
     true},
}};

}  // namespace

std::span<const HostOptionEntry> host_option_table() {
  return table;
}

std::string option_usage(const HostOptionEntry& entry) {
  std::string usage(entry.name);
  if (!entry.argument.empty()) usage.append("=").append(entry.argument);
  return usage;
}

std::string host_usage() {
  std::size_t width = 0;
  for (const HostOptionEntry& entry : table) {
    if (entry.available) width = std::max(width, option_usage(entry).size());
  }
  std::string text =
      "Usage: sundotte [HOST OPTIONS] [--] [TAIL WORDS ...]\n"
      "The tail words are the show's own options, as in sundotte /s2/t1/d60 (sundotte /? lists "
      "them).\n"
      "\n"
      "Host options:\n";
  for (const HostOptionEntry& entry : table) {
    if (!entry.available) continue;
    std::string usage = option_usage(entry);
    text +=
        "  " + usage + std::string(width + 2 - usage.size(), ' ') + std::string(entry.help) + "\n";
  }
  return text;
}

}  // namespace sundotte
