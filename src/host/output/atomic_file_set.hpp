// Output files that belong together (the eight pages of a dump, the screenshots of a
// run) appear together or not at all: each is written whole under its temporary name
// first, and only then are they renamed. A failure removes every one of them.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/output/atomic_file.hpp"

namespace sundotte {

// Files added one by one as they are made, each written and closed at once under its
// temporary name, so that a set of any size holds no descriptor and none of their bytes;
// commit renames them all. What is written into (a pipe, a device, a descriptor of the
// program's own) cannot wait under a temporary name: its bytes are kept, and written at
// commit, before the files are renamed. Any failure is a host error naming the file;
// none of the files is left then, nor when the set goes uncommitted.
class AtomicFileSet {
 public:
  void add(const std::filesystem::path& path, std::string_view bytes);
  void commit();

 private:
  struct WrittenInto {
    std::filesystem::path path;
    std::string bytes;
  };
  std::vector<std::unique_ptr<AtomicFile>> files_;  // in the order added
  std::vector<WrittenInto> written_into_;
};

struct FileContents {
  std::filesystem::path path;
  std::string bytes;
};

// The whole set at once.
void write_files_atomically(std::span<const FileContents> files);

}  // namespace sundotte
