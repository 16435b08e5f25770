#include "host/capture/screenshot_sink.hpp"

#include <algorithm>
#include <set>
#include <string>

#include "display/display_state.hpp"
#include "display/program_exit.hpp"
#include "host/capture/png_writer.hpp"
#include "host/output/output_target.hpp"

namespace sundotte {

namespace {

// The file a shot is written to, however its path names it.
std::string file_of(const std::string& path) {
  return output_identity(output_target(path)).value_or(path);
}

}  // namespace

ScreenshotSink::ScreenshotSink(std::vector<ScreenshotRequest> requests) {
  std::stable_sort(requests.begin(), requests.end(),
                   [](const auto& a, const auto& b) { return a.tick < b.tick; });
  // Several shots to one file: the latest tick's is the file, the others are not taken.
  std::set<std::string> files;
  for (auto request = requests.rbegin(); request != requests.rend(); ++request) {
    if (files.insert(file_of(request->path)).second) shots_.push_back(std::move(*request));
  }
  std::reverse(shots_.begin(), shots_.end());
}

void ScreenshotSink::tick_ended(std::uint32_t tick, const ShownPicture& picture) {
  for (; next_ < shots_.size() && shots_[next_].tick <= tick; ++next_) {
    taken_.add(shots_[next_].path, png_of(picture));
  }
}

const std::string& ScreenshotSink::png_of(const ShownPicture& picture) {
  for (auto kept = recent_.begin(); kept != recent_.end(); ++kept) {
    if (kept->picture != picture) continue;
    std::rotate(recent_.begin(), kept, std::next(kept));
    return recent_.front().png;
  }
  if (recent_.size() == static_cast<std::size_t>(page_count)) recent_.pop_back();
  recent_.push_front(
      {picture, encode_png({picture.width, picture.height, picture.pixels, picture.palette})});
  return recent_.front().png;
}

void ScreenshotSink::finish(std::uint32_t tick, const ShownPicture& last, int status) {
  tick_ended(tick, last);
  // A run cut short (an error, a signal) keeps the shots it took; only a show that ended
  // by itself before a tick asked for makes the request a host error.
  if (next_ < shots_.size() && status == 0) {
    const ScreenshotRequest& missed = shots_.back();
    host_error("--screenshot=" + std::to_string(missed.tick) + ":" + missed.path +
               ": the show ended at tick " + std::to_string(tick) +
               ", before that tick; no screenshot written");
  }
  // The shots appear together or not at all.
  taken_.commit();
}

}  // namespace sundotte
