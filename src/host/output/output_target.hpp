// Where an output path leads, found before anything is written to it.
//
// A link is followed to the file it finally names, so that the file is written and the
// link stays a link. A path that is (or leads to) a device, a pipe, a socket or a
// terminal is written into as it is. /dev/stdout, /dev/stderr, /dev/fd/N and
// /proc/self/fd/N name the descriptors the program already holds: those are written
// into, so that a file they were redirected to (with > or >>) is written as the shell
// opened it. A link that leads nowhere, a loop of links, another user's link in a shared
// folder such as /tmp (as the system itself would refuse to follow it) and a folder are
// host errors.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sundotte {

struct OutputTarget {
  enum class Kind {
    file,        // a regular file, or none yet: written under a temporary name, then renamed
    special,     // a device, pipe, socket or terminal: opened and written into
    descriptor,  // one of the program's own descriptors: written into
  };
  Kind kind = Kind::file;
  std::filesystem::path path;  // file and special: what the named path leads to
  int descriptor = -1;         // descriptor: its number
};

// A host error names `path`, as the user gave it.
OutputTarget output_target(const std::filesystem::path& path);

// Which file a target is, whoever names it and however (through links, "./", "..",
// another spelling of its folder): for a file, its folder's device and inode and its
// name; for a descriptor, its number; for what is written into, its device and inode.
// Nothing for a file whose folder does not exist.
std::optional<std::string> output_identity(const OutputTarget& target);

}  // namespace sundotte
