#include "host/output/output_target.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>
#include <vector>

#include "display/program_exit.hpp"

namespace sundotte {

namespace {

// As many links as the system itself follows in one path before it says ELOOP.
constexpr int max_links = 40;

[[noreturn]] void refuse(const std::filesystem::path& path, const std::string& why) {
  host_error("cannot write " + path.string() + ": " + why);
}

// The descriptor that /dev/stdout, /dev/stderr, /dev/fd/N or /proc/self/fd/N names.
std::optional<int> held_descriptor(const std::filesystem::path& path) {
  const std::string name = path.lexically_normal().string();
  if (name == "/dev/stdout") return 1;
  if (name == "/dev/stderr") return 2;
  for (const std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
    if (!name.starts_with(folder)) continue;
    const std::string_view digits = std::string_view(name).substr(folder.size());
    int number = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error == std::errc{} && end == digits.data() + digits.size()) return number;
  }
  return std::nullopt;
}

std::filesystem::path link_target(const std::filesystem::path& link) {
  std::vector<char> buffer(256);
  while (true) {
    const ssize_t length = ::readlink(link.c_str(), buffer.data(), buffer.size());
    if (length < 0) refuse(link, std::strerror(errno));
    if (static_cast<std::size_t>(length) < buffer.size()) {
      return std::string(buffer.data(), static_cast<std::size_t>(length));
    }
    buffer.resize(buffer.size() * 2);
  }
}

// A link in a folder that anyone may write in and only owners may delete from (/tmp):
// followed only when it belongs to the user or to the folder's owner, as the system
// follows links there for itself (fs.protected_symlinks). Another user's link there would
// turn the run's output onto any file the user may write.
void refuse_shared_folder_link(const std::filesystem::path& path, const std::filesystem::path& link,
                               const struct stat& status) {
  const std::filesystem::path folder = link.parent_path().empty() ? "." : link.parent_path();
  struct stat shared {};
  if (::stat(folder.c_str(), &shared) != 0) return;
  const bool sticky_for_all = (shared.st_mode & S_ISVTX) != 0 && (shared.st_mode & S_IWOTH) != 0;
  if (!sticky_for_all || status.st_uid == ::geteuid() || status.st_uid == shared.st_uid) return;
  refuse(path, "the link " + link.string() + " belongs to another user, in the shared folder " +
                   folder.string() + ": not followed");
}

}  // namespace

OutputTarget output_target(const std::filesystem::path& path) {
  std::filesystem::path current = path;
  for (int links = 0;; ++links) {
    if (const std::optional<int> descriptor = held_descriptor(current)) {
      return {OutputTarget::Kind::descriptor, current, *descriptor};
    }
    struct stat status {};
    if (::stat(current.c_str(), &status) == 0) {
      if (S_ISDIR(status.st_mode)) refuse(path, std::strerror(EISDIR));
      if (!S_ISREG(status.st_mode)) return {OutputTarget::Kind::special, current};
    }
    struct stat link {};
    if (::lstat(current.c_str(), &link) != 0) {
      // No file yet: a new one, unless a link promised it.
      if (links > 0 && errno == ENOENT) {
        refuse(path, "the link leads to " + current.string() + ", which does not exist");
      }
      return {OutputTarget::Kind::file, current};
    }
    if (!S_ISLNK(link.st_mode)) return {OutputTarget::Kind::file, current};
    if (links == max_links) refuse(path, std::strerror(ELOOP));
    refuse_shared_folder_link(path, current, link);
    const std::filesystem::path target = link_target(current);
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
}

std::optional<std::string> output_identity(const OutputTarget& target) {
  if (target.kind == OutputTarget::Kind::descriptor) {
    return "descriptor " + std::to_string(target.descriptor);
  }
  const bool file = target.kind == OutputTarget::Kind::file;
  std::filesystem::path inode_of = target.path;
  if (file) inode_of = target.path.parent_path().empty() ? "." : target.path.parent_path();
  struct stat status {};
  if (::stat(inode_of.c_str(), &status) != 0) return std::nullopt;
  std::string identity = std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino);
  // Appended, not put in front: GCC 12 at -O3 takes a literal put in front of a string
  // for an overlapping copy.
  if (file) {
    identity += '/';
    identity += target.path.filename().string();
  }
  return identity;
}

}  // namespace sundotte
