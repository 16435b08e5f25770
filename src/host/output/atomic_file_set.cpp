#include "host/output/atomic_file_set.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>

#include "display/program_exit.hpp"
#include "host/output/output_target.hpp"

namespace sundotte {

namespace {

// The data of every file of the set reach the disk before any is renamed: one sync of
// each file system they are on, instead of one a file. (Under node, where the program
// cannot sync a file system, each file is synced as it is closed.)
void sync_file_systems(const std::vector<std::unique_ptr<AtomicFile>>& files) {
#ifdef __EMSCRIPTEN__
  static_cast<void>(files);
#else
  std::set<dev_t> synced;
  for (const std::unique_ptr<AtomicFile>& file : files) {
    std::filesystem::path folder = output_target(file->path()).path.parent_path();
    if (folder.empty()) folder = ".";
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !synced.insert(status.st_dev).second) continue;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) continue;
    const int result = ::syncfs(fd);
    const int error = errno;
    ::close(fd);
    if (result != 0)
      host_error("cannot write " + file->path().string() + ": " + std::strerror(error));
  }
#endif
}

}  // namespace

void AtomicFileSet::add(const std::filesystem::path& path, std::string_view bytes) {
  if (output_target(path).kind != OutputTarget::Kind::file) {
    written_into_.push_back({path, std::string(bytes)});
    return;
  }
  files_.push_back(std::make_unique<AtomicFile>(path));
  files_.back()->write(bytes);
  files_.back()->close();
}

void AtomicFileSet::commit() {
  for (const WrittenInto& target : written_into_) write_file_atomically(target.path, target.bytes);
  sync_file_systems(files_);
  // Until then, every file is still a temporary (the destructors remove them).
  std::size_t committed = 0;
  try {
    for (; committed < files_.size(); ++committed) files_[committed]->commit();
  } catch (const ProgramExit&) {
    // The files renamed already go again; the rest are still temporaries.
    for (std::size_t i = 0; i < committed; ++i) files_[i]->take_back();
    throw;
  }
  files_.clear();
  written_into_.clear();
}

void write_files_atomically(std::span<const FileContents> files) {
  AtomicFileSet set;
  for (const FileContents& file : files) set.add(file.path, file.bytes);
  set.commit();
}

}  // namespace sundotte
