#include "host/trace/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "display/program_exit.hpp"

namespace sundotte {

namespace {

// ".NAME.PID-N.tmp" beside NAME: hidden, and unique in this process.
std::filesystem::path temporary_name(const std::filesystem::path& path, int attempt) {
  const std::string file = path.filename().string();
  const std::string name =
      "." + file + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
  return path.parent_path() / name;
}

// An existing file that is neither a regular file nor a folder: a device, a pipe.
bool is_special_file(const std::filesystem::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path path) : path_(std::move(path)) {
  if (path_.filename().empty()) fail("not a file name", EISDIR);
  if (is_special_file(path_)) {
    file_ = std::fopen(path_.c_str(), "wb");
    if (file_ == nullptr) fail("cannot open", errno);
    return;
  }
  for (int attempt = 0; file_ == nullptr; ++attempt) {
    temporary_ = temporary_name(path_, attempt);
    // Read and write: a format may read back what it wrote (read_at).
    int fd = ::open(temporary_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      int error = errno;
      temporary_.clear();
      if (error == EEXIST && attempt < 100) continue;
      fail("cannot create", error);
    }
    file_ = ::fdopen(fd, "wb");
    if (file_ == nullptr) {
      int error = errno;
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
    ::unlink(temporary_.c_str());
    temporary_.clear();
  }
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
  if (file_ == nullptr) fail("cannot write", EBADF);
  if (std::fflush(file_) != 0) fail("cannot write", errno);
  const bool special = temporary_.empty();
  if (!special && ::fsync(::fileno(file_)) != 0) fail("cannot write", errno);
  std::FILE* file = file_;
  file_ = nullptr;
  if (std::fclose(file) != 0) fail("cannot write", errno);
  if (special) return;
  if (::rename(temporary_.c_str(), path_.c_str()) != 0) fail("cannot write", errno);
  temporary_.clear();
}

void write_file_atomically(const std::filesystem::path& path, std::string_view bytes) {
  AtomicFile file(path);
  file.write(bytes);
  file.commit();
}

}  // namespace sundotte
