// Any argument list (the input cut at NUL bytes) ends in a run, a host error with
// status 2, or the help. The list is read as the program reads it; when it is taken,
// the run is made safe and short before it is played in-process on the headless host:
// every output goes to fixed names in a private temporary folder (the whole-show GIF
// is left out, it costs too much a run), the host is headless on a fixed clock when
// none is given, and a key waits from tick 0, so the show ends at its first key poll
// (or in the help, or in a host error about a capture that never happened).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "display/program_exit.hpp"
#include "fuzz_check.hpp"
#include "host/cli/host_command_line.hpp"
#include "host/cli/host_options.hpp"
#include "host/run/run.hpp"
#include "host/run/run_parts.hpp"

namespace {

using sundotte::fuzzing::require;

constexpr std::uint32_t noon = 12 * 60 * 60 * 100;
constexpr std::size_t screenshots_kept = 8;  // each is a PNG written at the end

// The folder every output of a run goes to, removed when the fuzzer ends.
class Scratch {
 public:
  Scratch() {
    std::string name = (std::filesystem::temp_directory_path() / "sundotte-fuzz-XXXXXX").string();
    require(mkdtemp(name.data()) != nullptr, "a private temporary folder");
    dir_ = name;
  }
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  std::string path(std::string_view name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};

const Scratch& scratch() {
  static const Scratch folder;
  return folder;
}

std::vector<std::string_view> arguments(std::string_view input) {
  std::vector<std::string_view> args;
  while (true) {
    const std::size_t nul = input.find('\0');
    args.push_back(input.substr(0, nul));
    if (nul == std::string_view::npos) return args;
    input.remove_prefix(nul + 1);
  }
}

// No path of the input is ever written; the run ends at its first key poll.
void make_safe_and_short(sundotte::HostOptions& options) {
  const Scratch& folder = scratch();
  options.headless = true;
  if (!options.clock_hundredths) options.clock_hundredths = noon;
  options.keys.insert(options.keys.begin(), 0);
  if (options.trace_path) options.trace_path = folder.path("trace.txt");
  if (options.dump_pages_dir) options.dump_pages_dir = folder.path("pages");
  if (options.record_loop_path) options.record_loop_path = folder.path("loop.gif");
  options.record_path.reset();
  if (options.screenshots.size() > screenshots_kept) options.screenshots.resize(screenshots_kept);
  for (std::size_t i = 0; i < options.screenshots.size(); ++i) {
    options.screenshots[i].path = folder.path("shot" + std::to_string(i) + ".png");
  }
}

void require_host_error(const sundotte::ProgramExit& failure) {
  require(failure.status == sundotte::exit_host_error, "bad host input is status 2");
  require(!failure.message.empty(), "a host error says what is wrong");
  require(std::none_of(failure.message.begin(), failure.message.end(),
                       [](char c) { return (c >= 0 && c < 0x20) || c == 0x7F; }),
          "a host error is one line without control bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> args = arguments({reinterpret_cast<const char*>(data), size});
  sundotte::HostOptions options;
  try {
    options = sundotte::read_host_command_line(args, sundotte::linked_parts.offered());
  } catch (const sundotte::ProgramExit& failure) {
    require_host_error(failure);
    return 0;
  }
  make_safe_and_short(options);
  const int status = sundotte::run(options);
  require(status == 0 || status == sundotte::exit_host_error,
          "a run ends with status 0 or in a host error");
  return 0;
}
