// Any bytes as the DOS command tail: the settings end inside their ranges, or the help
// is shown and the program ends with status 0. The number reader takes the same text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "display/machine.hpp"
#include "display/number_value.hpp"
#include "display/program_exit.hpp"
#include "frame/read_settings.hpp"
#include "frame/show.hpp"
#include "fuzz_check.hpp"
#include "support/help_text.hpp"
#include "support/show_run.hpp"

namespace {

using sundotte::fuzzing::require;

bool lawn_level(std::int16_t level) {
  return level >= 0 && level <= 8;
}

void check_settings(const sundotte::Settings& settings) {
  require(settings.text_step >= 1 && settings.text_step <= 5, "text_step is 1 to 5");
  require(settings.skip_story == 0 || settings.skip_story == 1, "skip_story is 0 or 1");
  require(std::isfinite(settings.anim_seconds), "anim_seconds is finite");
  require(settings.anim_seconds == 0.0f || settings.anim_seconds >= 1.0f,
          "anim_seconds is 0 or at least 1");
  require(lawn_level(settings.lawn_red), "lawn_red is 0 to 8");
  require(lawn_level(settings.lawn_green), "lawn_green is 0 to 8");
  require(lawn_level(settings.lawn_blue), "lawn_blue is 0 to 8");
  // scene_kind: any 16-bit value; the scene set-up settles it.
}

// The help has been printed whole, and nothing but the help ended the program.
void check_help(const sundotte::test::ShowRun& run, int status) {
  require(status == 0, "only the help ends the reading, with status 0");
  require(run.watch.printed.size() == sundotte::test::help_lines.size(),
          "the help is printed whole");
  require(!run.trace.lines.empty() && run.trace.lines.back() == "0 help",
          "the help is in the trace");
}

void read_tail(std::string tail) {
  sundotte::test::ShowRun run(std::move(tail));
  if (const std::optional<int> status = run.run(sundotte::read_settings)) {
    check_help(run, *status);
    return;
  }
  require(run.watch.printed.empty(), "no help printed when the reading returns");
  check_settings(run.show.settings);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  read_tail(text);
  // Any double at all, an infinity too: only a crash is wrong here.
  static_cast<void>(sundotte::number_value(text));
  return 0;
}
