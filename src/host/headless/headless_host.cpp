#include "host/headless/headless_host.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "display/clock.hpp"
#include "display/program_exit.hpp"
#include "host/system/signals.hpp"

namespace sundotte {

namespace {

constexpr std::uint8_t space = 32;

class NeverEndingAnimationStop : public CaptureSink {
 public:
  explicit NeverEndingAnimationStop(std::optional<std::uint32_t> last_key) : last_key_(last_key) {}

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

HeadlessHost::HeadlessHost(std::uint32_t start_tick, std::vector<std::uint32_t> keys,
                           Captures& captures)
    : start_tick_(start_tick % ticks_per_day), keys_(std::move(keys)), captures_(captures) {
  std::sort(keys_.begin(), keys_.end());
  captures_.add(std::make_unique<NeverEndingAnimationStop>(
      keys_.empty() ? std::nullopt : std::optional(keys_.back())));
}

std::uint32_t HeadlessHost::clock_tick() {
  return static_cast<std::uint32_t>((std::uint64_t{start_tick_} + captures_.elapsed()) %
                                    ticks_per_day);
}

void HeadlessHost::wait(const DisplayState& display, Keyboard& keys, Wake) {
  stop_if_signalled();
  // A key for tick 0 has been waiting since the start.
  deliver_keys(keys);
  // On this clock a key-down comes only as the clock moves, so every wait is one tick.
  captures_.tick_ends(display);
  deliver_keys(keys);
}

void HeadlessHost::pump(const DisplayState&, Keyboard& keys) {
  stop_if_signalled();
  deliver_keys(keys);
}

void HeadlessHost::deliver_keys(Keyboard& keys) {
  for (; next_key_ < keys_.size() && keys_[next_key_] <= captures_.elapsed(); ++next_key_) {
    keys.key_down_with_code(space);
  }
}

}  // namespace sundotte
