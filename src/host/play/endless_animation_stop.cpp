/*
 * Reduces the key ticks to the latest one and, when an animation begins that time will not end,
 * compares it with the current tick to decide whether the run may go on.
 */
#include "host/play/endless_animation_stop.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "display/program_exit.hpp"

namespace sundotte {

namespace {

class EndlessAnimationStop : public CaptureSink {
 public:
  explicit EndlessAnimationStop(std::optional<std::uint32_t> last_key) : last_key_(last_key) {}

  // Keys at 40 and 10 leave 40: an animation beginning at tick 39 runs on, one at 40 is stopped.
  void animation_begins(std::uint32_t tick, const DisplayState&, bool ends_by_time) override {
    // Keys up to this tick have all been delivered.
    if (ends_by_time || (last_key_ && *last_key_ > tick)) return;
    host_error(
        "the animation runs until a key is pressed and no --keys press is still to "
        "come, so the show would never end: stopped at tick " +
        std::to_string(tick) + " (give /D# or --keys=T)");
  }

 private:
  std::optional<std::uint32_t> last_key_;
};

}  // namespace

std::unique_ptr<CaptureSink> endless_animation_stop(const std::vector<std::uint32_t>& keys) {
  // The keys may come in any order; with none, the result is end(), which must not be
  // dereferenced.
  const auto last = std::max_element(keys.begin(), keys.end());
  return std::make_unique<EndlessAnimationStop>(last != keys.end() ? std::optional(*last)
                                                                   : std::nullopt);
}

}  // namespace sundotte
