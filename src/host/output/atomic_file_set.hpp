// Output files that belong together (the eight pages of a dump, the screenshots of a
// run) appear together or not at all: each is written whole under its temporary name
// first, and only then are they renamed. A failure removes every one of them.
#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace sundotte {

struct FileContents {
  std::filesystem::path path;
  std::string bytes;
};

// Any failure is a host error naming the file; none of the files is left then.
void write_files_atomically(std::span<const FileContents> files);

}  // namespace sundotte
