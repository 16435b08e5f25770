// The reader of draw strings: letters, numbers and the few separators between them.
#include "display/draw_string_reader.hpp"

#include <cstdio>
#include <string>

#include "display/program_exit.hpp"

namespace sundotte {

namespace {

constexpr int max_digits = 4;  // a fifth is taken only as the very last character

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
char capital(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A byte as the message shows it: printable ASCII as is, anything else in hex, so that
// a stray control byte cannot reach the terminal.
std::string shown(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') return std::string(1, c);
  if (c == '"' || c == '\\') return std::string{'\\', c};
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\x%02X", byte);
  return hex;
}

std::string shown(std::string_view text) {
  std::string out;
  for (const char c : text) out += shown(c);
  return out;
}

}  // namespace

void DrawStringReader::skip_blanks() {
  while (pos_ < text_.size() && is_blank(text_[pos_])) ++pos_;
}

bool DrawStringReader::at_end() {
  skip_blanks();
  return pos_ == text_.size();
}

DrawCommand DrawStringReader::command() {
  skip_blanks();
  const char c = text_[pos_];
  if (c == ';') fail_here("a ';' may only end a number");
  if (!is_letter(c)) fail_here("not a command");
  return {capital(c), pos_++};
}

bool DrawStringReader::number_follows() {
  return !at_end() && !is_letter(text_[pos_]);
}

DrawNumber DrawStringReader::number() {
  skip_blanks();
  DrawNumber number{0, false, pos_};
  bool negative = false;
  while (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
    number.written_with_sign = true;
    if (text_[pos_] == '-') negative = !negative;
    ++pos_;
    skip_blanks();
  }
  int digits = 0;
  while (pos_ < text_.size() && is_digit(text_[pos_])) {
    const std::size_t at = pos_;
    number.value = number.value * 10 + (text_[pos_] - '0');
    ++pos_;
    skip_blanks();
    if (++digits > max_digits && pos_ < text_.size()) fail_at(at, "number too long");
  }
  if (negative) number.value = -number.value;
  if (pos_ < text_.size() && text_[pos_] == ';') ++pos_;
  return number;
}

DrawNumber DrawStringReader::required_number(std::string_view problem) {
  if (!number_follows()) fail_here(problem);
  return number();
}

void DrawStringReader::comma(std::string_view problem) {
  skip_blanks();
  if (pos_ == text_.size() || text_[pos_] != ',') fail_here(problem);
  ++pos_;
}

void DrawStringReader::letter(char wanted, std::string_view problem) {
  skip_blanks();
  if (pos_ == text_.size() || capital(text_[pos_]) != wanted) fail_here(problem);
  ++pos_;
}

void DrawStringReader::fail_here(std::string_view problem) {
  skip_blanks();
  fail_at(pos_, problem);
}

void DrawStringReader::fail_at(std::size_t index, std::string_view problem) const {
  const std::string what =
      index < text_.size() ? "'" + shown(text_[index]) + "'" : std::string("the end of the text");
  fatal_error("draw string: " + std::string(problem) + ": " + what + " at position " +
              std::to_string(index + 1) + " in \"" + shown(text_) + "\"");
}

}  // namespace sundotte
