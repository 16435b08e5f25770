#include "host/page_dump_sink.hpp"

#include <string>
#include <system_error>

#include "display/program_exit.hpp"
#include "host/png_writer.hpp"

namespace sundotte {

void PageDumpSink::animation_begins(std::uint32_t, const DisplayState& display) {
  if (dumped_) return;
  std::error_code error;
  std::filesystem::create_directories(dir_, error);
  if (error) host_error("cannot create " + dir_.string() + ": " + error.message());
  std::array<Rgb, 16> palette{};
  for (std::size_t attribute = 0; attribute < palette.size(); ++attribute) {
    palette[attribute] = display.dac[display.attribute_table[attribute]];
  }
  for (int page = 0; page < page_count; ++page) {
    write_png(dir_ / ("page" + std::to_string(page) + ".png"),
              {screen_width, screen_height, display.pages[static_cast<std::size_t>(page)].pixels,
               palette});
  }
  dumped_ = true;
}

void PageDumpSink::finish(std::uint32_t, const ShownPicture&, int status) {
  // A run cut short by an error or a signal has its own status to report.
  if (!dumped_ && status == 0) {
    host_error("--dump-pages=" + dir_.string() +
               ": the animation never began, so no pages were written");
  }
}

}  // namespace sundotte
