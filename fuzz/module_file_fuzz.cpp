// Any bytes as a module's file, checked as the program checks one before it loads it:
// the checks read nothing outside what they were given, whatever the headers claim, and
// a file they refuse gets a phrase of one printable line. The first byte, when odd, makes
// the file longer than the bytes read of it, as a module longer than its checked head is.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <string>

#include "fuzz_check.hpp"
#include "host/module/module_file.hpp"

namespace {

using sundotte::fuzzing::require;

sundotte::ElfKind own_kind() {
  std::ifstream self("/proc/self/exe", std::ios::binary);
  std::string head(64, '\0');
  self.read(head.data(), static_cast<std::streamsize>(head.size()));
  const std::optional<sundotte::ElfKind> kind =
      sundotte::elf_kind({reinterpret_cast<const std::uint8_t*>(head.data()),
                          static_cast<std::size_t>(self.gcount())});
  require(kind.has_value(), "the fuzzer's own file is an ELF file");
  return *kind;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const sundotte::ElfKind own = own_kind();
  const std::span<const std::uint8_t> head(data, size);
  const std::uint64_t file_size =
      size > 0 && (data[0] & 1) != 0 ? size + std::uint64_t{data[0]} * 65536 : size;
  const std::optional<std::string> fault = sundotte::module_file_fault(head, file_size, own);
  if (fault) {
    require(fault->starts_with("is "), "a fault is a phrase after the module's name");
    require(std::none_of(fault->begin(), fault->end(),
                         [](char c) { return (c >= 0 && c < 0x20) || c == 0x7F; }),
            "a fault is one line of printable text");
  }
  return 0;
}
