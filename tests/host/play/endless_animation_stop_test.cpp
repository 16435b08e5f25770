#include "host/play/endless_animation_stop.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/program_exit.hpp"

namespace sundotte {
namespace {

TEST(EndlessAnimationStop, StopsOnlyAnAnimationThatNoKeyStillToComeCanEnd) {
  struct Case {
    std::vector<std::uint32_t> keys;
    std::uint32_t begins_at;
    bool ends_by_time;
    bool stopped;
  };
  for (const Case& c : {
           Case{{}, 40, true, false},         // /D ends it
           Case{{}, 40, false, true},         // nothing will
           Case{{90, 10}, 40, false, false},  // the key of tick 90 is still to come
           Case{{10, 40}, 40, false, true},   // every key has come, that of tick 40 too
       }) {
    const auto stop = endless_animation_stop(c.keys);
    const DisplayState display = start_up_display();
    try {
      stop->animation_begins(c.begins_at, display, c.ends_by_time);
      EXPECT_FALSE(c.stopped) << c.begins_at;
    } catch (const ProgramExit& exit) {
      EXPECT_TRUE(c.stopped) << c.begins_at;
      EXPECT_EQ(exit.status, exit_host_error);
      EXPECT_EQ(exit.message,
                "the animation runs until a key is pressed and no --keys press is still to come, "
                "so the show would never end: stopped at tick 40 (give /D# or --keys=T)");
    }
  }
}

}  // namespace
}  // namespace sundotte
