#include "host/module/module_file.hpp"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

#include "display/program_exit.hpp"

namespace sundotte {

namespace {

// The processors a module is most likely to have been built for by mistake.
std::string machine_name(std::uint16_t machine) {
  struct Name {
    std::uint16_t machine;
    const char* name;
  };
  constexpr std::array<Name, 12> names{{{EM_386, "x86 (32-bit)"},
                                        {EM_X86_64, "x86-64"},
                                        {EM_ARM, "ARM (32-bit)"},
                                        {EM_AARCH64, "ARM64"},
                                        {EM_RISCV, "RISC-V"},
                                        {EM_PPC, "PowerPC"},
                                        {EM_PPC64, "PowerPC 64"},
                                        {EM_S390, "S/390"},
                                        {EM_MIPS, "MIPS"},
                                        {EM_SPARCV9, "SPARC 64"},
                                        {EM_IA_64, "IA-64"},
                                        {258, "LoongArch"}}};
  for (const Name& name : names) {
    if (name.machine == machine) return name.name;
  }
  return "machine type " + std::to_string(machine);
}

// a + b, or the largest value where that overflows.
std::uint64_t end_of(std::uint64_t offset, std::uint64_t length) {
  return length > std::numeric_limits<std::uint64_t>::max() - offset
             ? std::numeric_limits<std::uint64_t>::max()
             : offset + length;
}

std::uint64_t product(std::uint64_t a, std::uint64_t b) {
  return a != 0 && b > std::numeric_limits<std::uint64_t>::max() / a
             ? std::numeric_limits<std::uint64_t>::max()
             : a * b;
}

template <typename T>
T read_at(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
  T value{};
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// The checks past the identification, for the file class whose headers are Ehdr and Phdr.
template <typename Ehdr, typename Phdr>
std::optional<std::string> headers_fault(std::span<const std::uint8_t> head, std::uint64_t size,
                                         const ElfKind& own) {
  if (size < sizeof(Ehdr) || head.size() < sizeof(Ehdr)) {
    return "is cut short (" + std::to_string(size) + " bytes)";
  }
  const auto header = read_at<Ehdr>(head, 0);
  if (header.e_type != ET_DYN) return std::string("is not a shared object");
  if (header.e_machine != own.machine) {
    return "is built for another processor (" + machine_name(header.e_machine) + ", not " +
           machine_name(own.machine) + ")";
  }
  if (header.e_phnum == 0 || header.e_phentsize != sizeof(Phdr)) {
    return std::string("is damaged: it has no program headers that can be read");
  }
  // Where the file must reach for all that its headers say it holds.
  const std::uint64_t program_headers =
      end_of(header.e_phoff, product(header.e_phnum, header.e_phentsize));
  std::uint64_t needed = program_headers;
  if (header.e_shnum != 0) {
    needed = std::max(needed, end_of(header.e_shoff, product(header.e_shnum, header.e_shentsize)));
  }
  if (program_headers <= size && program_headers > head.size()) {
    return "is damaged: its program headers lie beyond its first " + std::to_string(head.size()) +
           " bytes";
  }
  if (program_headers <= size) {
    for (std::uint64_t k = 0; k < header.e_phnum; ++k) {
      const auto segment = read_at<Phdr>(head, header.e_phoff + k * sizeof(Phdr));
      needed = std::max(needed, end_of(segment.p_offset, segment.p_filesz));
    }
  }
  if (needed > size) {
    return "is cut short: " + std::to_string(size) + " bytes, where its headers need " +
           (needed == std::numeric_limits<std::uint64_t>::max() ? std::string("more")
                                                                : std::to_string(needed));
  }
  return std::nullopt;
}

// A descriptor closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Up to `limit` of the first bytes of the file open at `fd`.
std::vector<std::uint8_t> first_bytes(int fd, std::size_t limit) {
  std::vector<std::uint8_t> bytes(limit);
  std::size_t done = 0;
  while (done < limit) {
    const ssize_t got = ::pread(fd, bytes.data() + done, limit - done, static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

// The program's own kind, from its own file.
ElfKind own_kind() {
  const Descriptor self(::open("/proc/self/exe", O_RDONLY | O_CLOEXEC));
  const std::optional<ElfKind> kind = elf_kind(first_bytes(self.get(), EI_NIDENT + 4));
  if (!kind) host_error("cannot read the program's own file (/proc/self/exe)");
  return *kind;
}

}  // namespace

std::optional<ElfKind> elf_kind(std::span<const std::uint8_t> head) {
  if (head.size() < EI_NIDENT || std::memcmp(head.data(), ELFMAG, SELFMAG) != 0) {
    return std::nullopt;
  }
  return ElfKind{
      head[EI_CLASS], head[EI_DATA],
      static_cast<std::uint16_t>(head.size() >= 20 ? read_at<std::uint16_t>(head, 18) : 0)};
}

std::optional<std::string> module_file_fault(std::span<const std::uint8_t> head, std::uint64_t size,
                                             const ElfKind& own) {
  head = head.first(std::min<std::uint64_t>({head.size(), size, module_head_size}));
  const std::optional<ElfKind> kind = elf_kind(head);
  if (!kind) return std::string("is not a shared object (no ELF file)");
  if (kind->file_class != own.file_class) {
    return std::string("is built for ") + (kind->file_class == ELFCLASS32 ? "32" : "64") +
           "-bit processors, and this program for " + (own.file_class == ELFCLASS32 ? "32" : "64") +
           "-bit ones";
  }
  if (kind->byte_order != own.byte_order) {
    return std::string("is built for processors of the other byte order");
  }
  if (own.file_class == ELFCLASS32) return headers_fault<Elf32_Ehdr, Elf32_Phdr>(head, size, own);
  return headers_fault<Elf64_Ehdr, Elf64_Phdr>(head, size, own);
}

void check_module_file(const std::filesystem::path& path, std::string_view what) {
  const auto refuse = [&](const std::string& fault) {
    host_error("cannot load " + std::string(what) + ": " + path.string() + " " + fault);
  };
  // A pipe or a device is never opened: opening one may wait, or do something.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0)
    refuse(std::string("cannot be read: ") + std::strerror(errno));
  if (!S_ISREG(status.st_mode)) refuse("is not a regular file");
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) refuse(std::string("cannot be read: ") + std::strerror(errno));
  if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
    refuse("is not a regular file");
  const std::vector<std::uint8_t> head = first_bytes(file.get(), module_head_size);
  const auto size = static_cast<std::uint64_t>(status.st_size);
  if (const std::optional<std::string> fault = module_file_fault(head, size, own_kind())) {
    refuse(*fault);
  }
}

}  // namespace sundotte
