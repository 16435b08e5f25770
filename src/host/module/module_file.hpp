// What a module's file must be before the dynamic loader is given it: a regular file (a
// pipe would hold the run in open(), deaf to signals), a shared object of the program's
// own kind (class, byte order, processor), and long enough for what its headers say it
// holds (the loader maps a file cut short, as an interrupted install leaves it, and the
// process dies of a bus error when it touches the missing part).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sundotte {

// The ELF kind a module must share with the program that loads it.
struct ElfKind {
  std::uint8_t file_class = 0;  // 32 or 64 bits
  std::uint8_t byte_order = 0;
  std::uint16_t machine = 0;
};

// The kind of the ELF file whose first bytes are `head`; none when it is not one.
std::optional<ElfKind> elf_kind(std::span<const std::uint8_t> head);

// How many of a module's first bytes are read to check it: its file and program headers
// lie there in any module this program's build makes.
inline constexpr std::size_t module_head_size = std::size_t{64} * 1024;

// What is wrong with a module of `size` bytes whose first bytes are `head` (the whole file
// when shorter than module_head_size), for a program of kind `own`: a phrase that follows
// the module's name ("is not a shared object"), or none when it may be loaded.
std::optional<std::string> module_file_fault(std::span<const std::uint8_t> head, std::uint64_t size,
                                             const ElfKind& own);

// A host error naming `what` ("the window") and the file when the module at `path` may not
// be loaded by this program.
void check_module_file(const std::filesystem::path& path, std::string_view what);

}  // namespace sundotte
