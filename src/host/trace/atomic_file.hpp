// An output file that appears whole or not at all: written under a temporary name in
// the same folder and renamed when complete. Any failure removes the temporary and is a
// host error naming the file. A path that names an existing device or pipe (such as
// /dev/stdout) is written straight into: renaming over it would replace it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string_view>

namespace sundotte {

class AtomicFile {
 public:
  // Creates the temporary beside `path`; a folder that is missing or not writable is a
  // host error at once.
  explicit AtomicFile(std::filesystem::path path);
  ~AtomicFile();  // a file never committed is removed
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  void write(std::string_view bytes);
  // For a format that goes back over what it wrote: `bytes` written at `offset`, and what
  // stands at `offset` read back (fewer bytes than asked at the end of the file).
  void write_at(std::uint64_t offset, std::string_view bytes);
  std::size_t read_at(std::uint64_t offset, std::span<char> bytes);
  // Whether write_at and read_at can work: not on a pipe or a terminal.
  bool seekable() const;
  // Flushes, syncs and renames the temporary to the file's name.
  void commit();
  // Gives the file up: the temporary is removed, no error is raised.
  void discard();

  const std::filesystem::path& path() const { return path_; }

 private:
  [[noreturn]] void fail(std::string_view what, int error);

  std::filesystem::path path_;
  std::filesystem::path temporary_;  // empty when writing straight into a device or pipe
  std::FILE* file_ = nullptr;
};

// The whole file at once.
void write_file_atomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace sundotte
