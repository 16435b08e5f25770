#include "host/system/run_temporaries.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <set>
#include <string>

namespace sundotte {

namespace {

// A mutable global, as the noted signal is one: a thread that must end the run at once
// can reach nothing else.
struct Temporaries {
  std::mutex lock;
  std::set<std::string> paths;
};

Temporaries& temporaries() {
  static Temporaries list;
  return list;
}

}  // namespace

int create_temporary(const std::filesystem::path& path, int flags, mode_t mode) {
  Temporaries& list = temporaries();
  const std::lock_guard held(list.lock);
  const int fd = ::open(path.c_str(), flags | O_CREAT | O_EXCL, mode);
  if (fd >= 0) {
    const int error = errno;
    list.paths.insert(path.native());
    errno = error;
  }
  return fd;
}

int rename_temporary(const std::filesystem::path& temporary, const std::filesystem::path& target) {
  Temporaries& list = temporaries();
  const std::lock_guard held(list.lock);
  const int result = ::rename(temporary.c_str(), target.c_str());
  const int error = errno;
  if (result == 0) list.paths.erase(temporary.native());
  errno = error;
  return result;
}

void remove_temporary(const std::filesystem::path& temporary) {
  Temporaries& list = temporaries();
  const std::lock_guard held(list.lock);
  ::unlink(temporary.c_str());
  list.paths.erase(temporary.native());
}

void end_at_once(int status, std::string_view message) {
  Temporaries& list = temporaries();
  // Held to the end: a thread that would make, rename or remove a temporary meanwhile
  // waits for the process to go.
  list.lock.lock();
  for (const std::string& path : list.paths) ::unlink(path.c_str());
  if (!message.empty()) {
    std::string line = "sundotte: ";
    for (const char c : message) line += (c >= 0 && c < 0x20) || c == 0x7F ? '?' : c;
    line += '\n';
    for (std::string_view left = line; !left.empty();) {
      const ssize_t written = ::write(STDERR_FILENO, left.data(), left.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) break;
      left.remove_prefix(static_cast<std::size_t>(written));
    }
  }
  ::_exit(status);
}

}  // namespace sundotte
