// A screen for the tests of the real-time host: it counts what it was shown, sleeps on a
// clock of the test's own, and takes the keys and the closing the test gives it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/realtime/real_clock.hpp"
#include "host/realtime/screen.hpp"

namespace sundotte::test {

struct ScreenUnderTest : Screen {
  // The test's clock: a sleep moves it to the end of the sleep, or where `on_sleep` puts it.
  RealClock::Time now{};
  std::function<void(RealClock::Time until, Keyboard* keys)> on_sleep;
  std::vector<ShownPicture> presented;
  int sleeps = 0;
  bool user_closed = false;

  void present(const ShownPicture& picture) override { presented.push_back(picture); }
  void take_keys(Keyboard*) override {}
  void sleep_until(RealClock::Time until, Keyboard* keys) override {
    ++sleeps;
    if (on_sleep) {
      on_sleep(until, keys);
    } else if (until > now) {
      now = until;
    }
  }
  bool closed() const override { return user_closed; }
  std::string renderer_name() const override { return "test"; }

  RealClock clock(std::uint32_t hundredths = 0) {
    return RealClock(hundredths, [this] { return now; });
  }
};

}  // namespace sundotte::test
