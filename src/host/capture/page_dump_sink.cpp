#include "host/capture/page_dump_sink.hpp"

#include <array>
#include <string>
#include <system_error>
#include <vector>

#include "display/picture.hpp"
#include "display/program_exit.hpp"
#include "host/capture/png_writer.hpp"
#include "host/output/atomic_file_set.hpp"

namespace sundotte {

std::filesystem::path page_path(const std::filesystem::path& dir, int page) {
  return dir / ("page" + std::to_string(page) + ".png");
}

void PageDumpSink::animation_begins(std::uint32_t, const DisplayState& display, bool) {
  if (dumped_) return;
  std::error_code error;
  const bool created = std::filesystem::create_directories(dir_, error);
  if (error) host_error("cannot create " + dir_.string() + ": " + error.message());
  const std::array<Rgb, 16> palette = attribute_colours(display);
  std::vector<FileContents> files;
  files.reserve(page_count);
  for (int page = 0; page < page_count; ++page) {
    files.push_back({page_path(dir_, page),
                     encode_png({screen_width, screen_height,
                                 display.pages[static_cast<std::size_t>(page)].pixels, palette})});
  }
  // The eight pages appear together or not at all, and a folder made for them goes too.
  try {
    write_files_atomically(files);
  } catch (const ProgramExit&) {
    if (created) std::filesystem::remove(dir_, error);
    throw;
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
