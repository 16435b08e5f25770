// A module's file is checked before the dynamic loader maps it: the real module passes,
// and copies of it made wrong as an unlucky install or a mix-up would leave them are
// each refused with the fault named.
#include "host/module/module_file.hpp"

#include <elf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "display/program_exit.hpp"
#include "support/test_files.hpp"

namespace sundotte {
namespace {

namespace fs = std::filesystem;

// Takes the built video module, which must lie beside the program, as the one good file, and
// spoils a fresh copy of it for each case. The bytes go through fault_of to module_file_fault,
// which returns the fault as text, or nothing for a file that may be loaded. The last test goes
// through check_module_file instead, which takes a path and throws ProgramExit.
std::vector<std::uint8_t> real_module() {
  const std::string bytes =
      test::contents(fs::path(SUNDOTTE_BINARY).parent_path() / "sundotte-video.so");
  return {bytes.begin(), bytes.end()};
}

// A 64-bit ELF header is 64 bytes long, so the program's first 64 hold its class, byte order and
// machine. Modules are thus measured against the program's own build.
ElfKind own() {
  const std::string head = test::contents(SUNDOTTE_BINARY).substr(0, 64);
  return *elf_kind({reinterpret_cast<const std::uint8_t*>(head.data()), head.size()});
}

// The size given is that of the bytes at hand, so a shortened vector looks like a file cut short
// on disk.
std::optional<std::string> fault_of(const std::vector<std::uint8_t>& file) {
  return module_file_fault(file, file.size(), own());
}

// Writes in the machine's own byte order; the file must reach at least to at + 2.
void put16(std::vector<std::uint8_t>& file, std::size_t at, std::uint16_t value) {
  std::memcpy(file.data() + at, &value, sizeof value);
}

// Shows that the unspoiled file has no fault, so each refusal in the next test comes from the
// change made there.
TEST(ModuleFile, TheRealModuleMayBeLoaded) {
  EXPECT_EQ(fault_of(real_module()), std::nullopt);
}

TEST(ModuleFile, AWrongFileIsRefusedWithItsFault) {
  struct Case {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> spoil;
    const char* says;
  };
  const std::vector<std::uint8_t> module = real_module();
  const Case cases[] = {
      {"empty", [](auto& f) { f.clear(); }, "is not a shared object"},
      {"text",
       [](auto& f) {
         // Without the ELF magic the file is refused for what it is, before its six bytes could
         // count as a header cut short.
         f.assign({'#', '!', '/', 'b', 'i', 'n'});
       },
       "is not a shared object"},
      {"cut within the ELF header", [](auto& f) { f.resize(40); }, "is cut short (40 bytes)"},
      // An interrupted install: the loader would map pages past the end of the file.
      {"cut at 1,000 bytes", [](auto& f) { f.resize(1000); }, "is cut short: 1000 bytes"},
      {"cut at 16 KB", [](auto& f) { f.resize(16384); }, "is cut short: 16384 bytes"},
      {"one byte short", [](auto& f) { f.pop_back(); }, "where its headers need"},
      {"for another processor", [](auto& f) { put16(f, 18, EM_AARCH64); },
       "is built for another processor (ARM64, not x86-64)"},
      {"an unknown processor", [](auto& f) { put16(f, 18, 4242); }, "machine type 4242"},
      {"32-bit", [](auto& f) { f[EI_CLASS] = ELFCLASS32; }, "is built for 32-bit processors"},
      {"big-endian", [](auto& f) { f[EI_DATA] = ELFDATA2MSB; }, "the other byte order"},
      {"a program, not a library", [](auto& f) { put16(f, 16, ET_EXEC); }, "not a shared object"},
      {"no program headers", [](auto& f) { put16(f, 56, 0); }, "no program headers"},
      {"program headers far away",
       [](auto& f) {
         // The first offset past the head, so the whole program header table would lie outside it.
         const std::uint64_t far = module_head_size;
         std::memcpy(f.data() + 32, &far, sizeof far);
       },
       "beyond its first"},
      {"headers that overflow",
       [](auto& f) {
         // This is 2^64 - 9. Adding a single 64-byte section header would wrap to 55, an end well
         // inside the file, so the sum must not be trusted to show how much the headers need.
         const std::uint64_t huge = ~std::uint64_t{0} - 8;
         std::memcpy(f.data() + 40, &huge, sizeof huge);  // e_shoff
       },
       "where its headers need more"},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> file = module;
    c.spoil(file);
    const std::optional<std::string> fault = fault_of(file);
    // Stops the test here, as the next line reads the fault.
    ASSERT_TRUE(fault.has_value()) << c.what;
    EXPECT_NE(fault->find(c.says), std::string::npos) << c.what << ": " << *fault;
  }
}

// A pipe would hold the run in open() until a writer came, deaf to signals.
TEST(ModuleFile, OnlyARegularFileIsOpened) {
  const test::TestFolder folder("module-file");
  // Bears the module's own name, so only the kind of file can be the reason for the refusal.
  const fs::path pipe = folder.path() / "sundotte-video.so";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const fs::path& path : {pipe, folder.path()}) {
    try {
      check_module_file(path, "the video recorder");
      ADD_FAILURE() << path << " was taken";
    } catch (const ProgramExit& refused) {
      EXPECT_EQ(refused.message,
                "cannot load the video recorder: " + path.string() + " is not a regular file");
    }
  }
}

}  // namespace
}  // namespace sundotte
