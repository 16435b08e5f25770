#include "host/output/atomic_file.hpp"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <string>

#include "display/program_exit.hpp"
#include "host/system/run_temporaries.hpp"
#include "host/system/signals.hpp"

namespace sundotte {

namespace {

// How often a pipe with no reader yet is tried again.
constexpr std::chrono::milliseconds fifo_retry{10};

// How many temporary names are tried before a folder is said to take none.
constexpr int max_attempts = 100;

// The longest name the folder takes (NAME_MAX where the system does not say).
std::size_t longest_name(const std::filesystem::path& folder) {
  const long longest = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  return longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
}

std::size_t room(std::size_t limit, std::size_t used) {
  return limit > used ? limit - used : 0;
}

// Sixteen random hexadecimal digits: no other run, here or in another PID namespace
// (where every process may be number 1), picks the same.
std::string random_digits() {
  std::array<unsigned char, 8> bytes{};
  if (::getentropy(bytes.data(), bytes.size()) != 0) host_error("no random numbers to be had");
  std::string digits;
  for (const unsigned char byte : bytes) {
    digits += "0123456789abcdef"[byte >> 4];
    digits += "0123456789abcdef"[byte & 0xF];
  }
  return digits;
}

// ".NAME.RANDOM.tmp" beside NAME: hidden, and unlike any other run's. Where that name
// would be longer than the folder takes, or its path longer than a path may be, NAME is
// cut to fit: any name the file system takes can be written.
std::filesystem::path temporary_name(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path();
  // Appended piece by piece: GCC 12 at -O3 takes a literal put in front of a string for
  // an overlapping copy.
  std::string suffix = ".";
  suffix += random_digits();
  suffix += ".tmp";
  const std::size_t added = 1 + suffix.size();  // the dot in front, the suffix
  const std::size_t folder_length = folder.empty() ? 0 : folder.native().size() + 1;
  std::string name = file.filename().native();
  name.resize(std::min(
      {name.size(), room(longest_name(folder), added), room(PATH_MAX - 1, folder_length + added)}));
  return folder / ("." + name + suffix);
}

// A pipe is opened without waiting for its reader, and tried again until one comes:
// a signal ends the wait at once.
int open_fifo(const std::filesystem::path& path) {
  while (true) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
      return fd;
    }
    if (errno != ENXIO) return -1;
    stop_if_signalled();
    sleep_unless_signalled(fifo_retry);
  }
}

// A socket is connected to, as a stream.
int connect_socket(const std::filesystem::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string& name = path.native();
  if (name.size() >= sizeof address.sun_path) {
    errno = ENAMETOOLONG;
    return -1;
  }
  std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

// A device, a pipe, a socket or a terminal, opened to be written into.
int open_special(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) {
    if (S_ISFIFO(status.st_mode)) return open_fifo(path);
    if (S_ISSOCK(status.st_mode)) return connect_socket(path);
  }
  return ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
}

#ifdef __EMSCRIPTEN__
// Under node, the program's descriptors are Emscripten's own streams, which cannot be
// copied: the descriptor node holds is opened anew, by its name.
int copy_descriptor(int descriptor) {
  return ::open(("/dev/fd/" + std::to_string(descriptor)).c_str(), O_WRONLY | O_CLOEXEC);
}
#else
// A copy of one of the program's own descriptors, when it is open for writing.
int copy_descriptor(int descriptor) {
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (flags < 0) return -1;
  if ((flags & O_ACCMODE) == O_RDONLY) {
    errno = EBADF;
    return -1;
  }
  return ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
}
#endif

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path path) : path_(std::move(path)) {
  if (path_.filename().empty()) fail("not a file name", EISDIR);
  target_ = output_target(path_);
  if (target_.kind != OutputTarget::Kind::file) {
    const int fd = target_.kind == OutputTarget::Kind::descriptor
                       ? copy_descriptor(target_.descriptor)
                       : open_special(target_.path);
    if (fd < 0) fail("cannot open", errno);
    file_ = ::fdopen(fd, "wb");
    if (file_ == nullptr) {
      const int error = errno;
      ::close(fd);
      fail("cannot open", error);
    }
    return;
  }
  // A name already taken (by chance, or a temporary a run killed by SIGKILL left) is
  // passed over for another.
  for (int attempt = 0; file_ == nullptr; ++attempt) {
    temporary_ = temporary_name(target_.path);
    // Read and write: a format may read back what it wrote (read_at).
    const int fd = create_temporary(temporary_, O_RDWR | O_CLOEXEC, 0666);
    if (fd < 0) {
      const int error = errno;
      temporary_.clear();
      if (error == EEXIST && attempt < max_attempts) continue;
      fail("cannot create", error);
    }
    file_ = ::fdopen(fd, "wb");
    if (file_ == nullptr) {
      const int error = errno;
      ::close(fd);
      fail("cannot create", error);
    }
  }
}

AtomicFile::~AtomicFile() {
  discard();
}

void AtomicFile::discard() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!temporary_.empty()) {
    remove_temporary(temporary_);
    temporary_.clear();
  }
}

void AtomicFile::take_back() {
  if (committed_ && target_.kind == OutputTarget::Kind::file) ::unlink(target_.path.c_str());
  committed_ = false;
}

void AtomicFile::fail(std::string_view what, int error) {
  discard();
  host_error(std::string(what) + " " + path_.string() + ": " + std::strerror(error));
}

void AtomicFile::write(std::string_view bytes) {
  if (file_ == nullptr) fail("cannot write", EBADF);
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    fail("cannot write", errno);
  }
}

void AtomicFile::write_at(std::uint64_t offset, std::string_view bytes) {
  if (file_ == nullptr) fail("cannot write", EBADF);
  if (std::fflush(file_) != 0) fail("cannot write", errno);
  while (!bytes.empty()) {
    const ssize_t written =
        ::pwrite(::fileno(file_), bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) fail("cannot write", written < 0 ? errno : EIO);
    bytes.remove_prefix(static_cast<std::size_t>(written));
    offset += static_cast<std::uint64_t>(written);
  }
}

std::size_t AtomicFile::read_at(std::uint64_t offset, std::span<char> bytes) {
  if (file_ == nullptr) fail("cannot write", EBADF);
  if (std::fflush(file_) != 0) fail("cannot write", errno);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t read = ::pread(::fileno(file_), bytes.data() + done, bytes.size() - done,
                                 static_cast<off_t>(offset + done));
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) fail("cannot read back", errno);
    if (read == 0) break;
    done += static_cast<std::size_t>(read);
  }
  return done;
}

bool AtomicFile::seekable() const {
  return file_ != nullptr && ::lseek(::fileno(file_), 0, SEEK_CUR) >= 0;
}

void AtomicFile::commit() {
  if (closed_) {
    if (!temporary_.empty() && rename_temporary(temporary_, target_.path) != 0) {
      fail("cannot write", errno);
    }
    temporary_.clear();
    committed_ = true;
    return;
  }
  if (file_ == nullptr) fail("cannot write", EBADF);
  if (std::fflush(file_) != 0) fail("cannot write", errno);
  const bool renamed = !temporary_.empty();
  if (renamed && ::fsync(::fileno(file_)) != 0) fail("cannot write", errno);
  std::FILE* file = file_;
  file_ = nullptr;
  if (std::fclose(file) != 0) fail("cannot write", errno);
  if (renamed && rename_temporary(temporary_, target_.path) != 0) {
    fail("cannot write", errno);
  }
  temporary_.clear();
  committed_ = true;
}

void AtomicFile::close() {
  if (file_ == nullptr) fail("cannot write", EBADF);
#ifdef __EMSCRIPTEN__
  // Node's file system has no sync of a whole file system: each file is synced itself.
  if (std::fflush(file_) != 0) fail("cannot write", errno);
  if (!temporary_.empty() && ::fsync(::fileno(file_)) != 0) fail("cannot write", errno);
#endif
  std::FILE* file = file_;
  file_ = nullptr;
  if (std::fclose(file) != 0) fail("cannot write", errno);
  closed_ = true;
}

void write_file_atomically(const std::filesystem::path& path, std::string_view bytes) {
  AtomicFile file(path);
  file.write(bytes);
  file.commit();
}

}  // namespace sundotte
