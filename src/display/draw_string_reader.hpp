// Reading a draw string: command letters and numbers, blanks and tabs skipped
// everywhere (also between digits), letters in either case. A malformed text is a
// fatal error whose message names the character and its place in the text.
#pragma once

#include <cstddef>
#include <string_view>

namespace sundotte {

// A number as written: its value, whether a "+" or "-" came before the digits (M is
// relative exactly then), and where it starts, for messages.
struct DrawNumber {
  int value = 0;
  bool written_with_sign = false;
  std::size_t index = 0;
};

// A command letter, in capitals, and its place in the text.
struct DrawCommand {
  char letter = 0;
  std::size_t index = 0;
};

class DrawStringReader {
 public:
  explicit DrawStringReader(std::string_view text) : text_(text) {}

  // True when only blanks are left.
  bool at_end();

  // The next letter. A ";" or any other character that is no letter ends the run.
  DrawCommand command();

  // True when a number follows: the next character is neither a letter nor the end.
  // The optional counts of the moves are 1 otherwise.
  bool number_follows();

  // "+" signs skipped, each "-" negating, then up to four digits (a fifth only as the
  // last character of the text). The number ends at the first other character: a ","
  // stays for the command, a ";" goes with the number. No digits at all read as 0.
  DrawNumber number();

  // A number the command cannot do without; `problem` says so when none follows.
  DrawNumber required_number(std::string_view problem);

  // The separator of the two numbers of M and P.
  void comma(std::string_view problem);

  // The letter that must come next, `wanted` as a capital (the A of TA), in either case.
  void letter(char wanted, std::string_view problem);

  // Ends the run with a message naming the character at `index` (or the end of the text).
  [[noreturn]] void fail_at(std::size_t index, std::string_view problem) const;

 private:
  void skip_blanks();
  [[noreturn]] void fail_here(std::string_view problem);

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace sundotte
