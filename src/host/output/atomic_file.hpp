// An output file that appears whole or not at all: written under a temporary name beside
// the file its path leads to, and renamed when complete. Any failure removes the
// temporary and is a host error naming the file. What cannot be renamed over (a device,
// a pipe, a socket, a terminal, one of the program's own descriptors) is written into;
// see output_target.hpp.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string_view>

#include "host/output/output_target.hpp"

namespace sundotte {

class AtomicFile {
 public:
  // Creates the temporary, or opens what is written into, at once: a folder that is
  // missing or not writable is a host error here. A pipe no one reads yet is waited for,
  // until a reader comes or a signal ends the run.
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
  // Flushes and closes the file, written whole: a file renamed under its temporary name
  // stays there, holding no descriptor, until commit renames it without a sync of its own
  // (a set of files syncs their file system once for all: see atomic_file_set.hpp).
  void close();
  // Gives the file up: the temporary is removed, no error is raised.
  void discard();
  // A committed file goes again, for a set of files that failed after it; what was
  // written into stays written.
  void take_back();

  // As it was named.
  const std::filesystem::path& path() const { return path_; }

 private:
  [[noreturn]] void fail(std::string_view what, int error);

  std::filesystem::path path_;
  OutputTarget target_;
  std::filesystem::path temporary_;  // empty when writing straight into the target
  std::FILE* file_ = nullptr;
  bool closed_ = false;
  bool committed_ = false;
};

// The whole file at once.
void write_file_atomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace sundotte
