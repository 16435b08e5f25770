// What the host was asked for on its command line, beside the DOS command tail.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sundotte {

enum class RecordSize { four_three, native, sharp };  // 640 x 480, 640 x 400, 1600 x 1200
enum class RecordFormat { gif, mp4 };                 // as the file's name ends

struct ScreenshotRequest {
  std::uint32_t tick = 0;  // ticks since program start
  std::string path;
};

struct HostOptions {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<std::uint32_t> clock_hundredths;  // time of day at start, hundredths since midnight
  std::vector<std::uint32_t> keys;                // headless key presses, ticks since start
  std::optional<std::string> trace_path;
  std::optional<std::string> dump_pages_dir;
  std::vector<ScreenshotRequest> screenshots;
  std::optional<std::string> record_path;
  RecordFormat record_format = RecordFormat::gif;
  std::optional<std::string> record_loop_path;
  RecordSize record_size = RecordSize::four_three;
  int scale = 0;  // window size as a multiple of 320 x 240; 0: the host's choice
  bool fullscreen = false;
  bool aspect = true;          // 4:3 as a VGA monitor showed it; off: square pixels
  std::optional<double> pace;  // times the period machine's pace; none: instant
  bool forever = false;        // the show again and again
  // As a screen saver module: the X window drawn into (0: the root window), from
  // --window-id, --root or XSCREENSAVER_WINDOW. The run then never ends by itself.
  std::optional<std::uint32_t> saver_window;
  std::string tail;  // the DOS command tail: the other arguments joined with blanks
};

}  // namespace sundotte
