// Any bytes as the page's address after its "?": the page takes what it can and says in
// a note what it left out, a line of printable text each; the keys are kept only on the
// virtual clock, and the tail begins with no blank, as the command line joins it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.hpp"
#include "host/cli/page_query.hpp"

namespace {

using sundotte::fuzzing::require;

bool printable_line(const std::string& text) {
  return std::none_of(text.begin(), text.end(),
                      [](char c) { return (c >= 0 && c < 0x20) || c == 0x7F; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view query(reinterpret_cast<const char*>(data), size);
  const sundotte::PageOptions options = sundotte::read_page_query(query);
  for (const std::string& note : options.notes) {
    require(!note.empty() && printable_line(note), "a note is one line of printable text");
  }
  require(options.keys.empty() || options.virtual_clock, "keys only on the virtual clock");
  require(std::is_sorted(options.keys.begin(), options.keys.end()), "keys in the order of ticks");
  require(options.tail.empty() || options.tail.front() != ' ', "the tail begins with no blank");
  require(!options.clock_hundredths || *options.clock_hundredths < 24u * 60 * 60 * 100,
          "a clock within the day");
  return 0;
}
