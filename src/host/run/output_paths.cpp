#include "host/run/output_paths.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "display/display_state.hpp"
#include "display/program_exit.hpp"
#include "host/capture/page_dump_sink.hpp"
#include "host/output/atomic_file.hpp"
#include "host/output/output_target.hpp"

namespace sundotte {

namespace {

namespace fs = std::filesystem;

// The outputs seen so far, by the file they write.
class OutputFiles {
 public:
  // `option` names the output in a message, as --trace=t.txt.
  void check(const std::string& option, const fs::path& path) {
    const OutputTarget target = output_target(path);
    // A file's folder must take it: a temporary made and removed again. What is
    // written into (a pipe, a device) is only opened when the outputs are written.
    if (target.kind == OutputTarget::Kind::file) AtomicFile{path}.discard();
    // A device or a pipe may take several outputs: /dev/null all of them.
    if (target.kind == OutputTarget::Kind::special) return;
    const std::optional<std::string> identity = output_identity(target);
    if (!identity) return;
    const auto [seen, added] = owners_.try_emplace(*identity, option);
    if (!added && !same_output(seen->second, option)) {
      host_error(seen->second + " and " + option + " name the same file");
    }
  }

 private:
  static bool same_output(const std::string& a, const std::string& b) {
    return a.starts_with("--screenshot=") && b.starts_with("--screenshot=");
  }

  std::map<std::string, std::string> owners_;
};

[[noreturn]] void not_a_folder(const fs::path& dir) {
  host_error("cannot write the pages into " + dir.string() + ": " + std::strerror(ENOTDIR));
}

// The dump's folder, made when the animation begins unless it is there: where it is, each
// page's file is checked; where it is not yet, the nearest folder above must take it.
void check_dump_folder(OutputFiles& files, const fs::path& dir) {
  const std::string option = "--dump-pages=" + dir.string();
  struct stat status {};
  if (::stat(dir.c_str(), &status) == 0) {
    if (!S_ISDIR(status.st_mode)) not_a_folder(dir);
    for (int page = 0; page < page_count; ++page) files.check(option, page_path(dir, page));
    return;
  }
  fs::path missing = dir.lexically_normal();
  if (missing.filename().empty()) missing = missing.parent_path();  // "pages/"
  for (fs::path above = missing.parent_path(); !above.empty(); above = above.parent_path()) {
    if (::stat(above.c_str(), &status) == 0) break;
    missing = above;
  }
  const fs::path above = missing.parent_path();
  if (!above.empty() && ::stat(above.c_str(), &status) == 0 && !S_ISDIR(status.st_mode)) {
    not_a_folder(dir);
  }
  AtomicFile{missing}.discard();
}

// An MP4 file is written in two passes, the second going back over the first: into a
// regular file of its own only (a descriptor the shell opened may be a file appended to,
// or one longer than the video, whose old bytes would stay).
void check_video_file(const fs::path& path) {
  if (output_target(path).kind == OutputTarget::Kind::file) return;
  host_error("--record=" + path.string() +
             ": an MP4 file is written in two passes, so into a regular file, not a pipe, a "
             "device or a descriptor of the program's own");
}

}  // namespace

void check_output_paths(const HostOptions& options) {
  OutputFiles files;
  if (options.trace_path) files.check("--trace=" + *options.trace_path, *options.trace_path);
  for (const ScreenshotRequest& shot : options.screenshots) {
    files.check("--screenshot=" + std::to_string(shot.tick) + ":" + shot.path, shot.path);
  }
  if (options.record_path) {
    files.check("--record=" + *options.record_path, *options.record_path);
    if (options.record_format == RecordFormat::mp4) check_video_file(*options.record_path);
  }
  if (options.record_loop_path) {
    files.check("--record-loop=" + *options.record_loop_path, *options.record_loop_path);
  }
  if (options.dump_pages_dir) check_dump_folder(files, *options.dump_pages_dir);
}

}  // namespace sundotte
