// number_value: the number at the start of a text, read the way the option reader needs.
#include "display/number_value.hpp"

#include <cstdlib>
#include <string>

namespace sundotte {
namespace {

bool skipped(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}
bool digit(char c) {
  return c >= '0' && c <= '9';
}
char upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

int digit_value(char c) {
  c = upper(c);
  if (digit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// Reads blank-free characters of a decimal number, one at a time.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}
  // The next character that is not skipped, or 0 at the end.
  char peek() {
    while (at_ < text_.size() && skipped(text_[at_])) ++at_;
    return at_ < text_.size() ? text_[at_] : '\0';
  }
  void take() { ++at_; }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// A whole number in `base`, read up to the first character that is not one of its digits;
// no blanks inside.
double whole_number(std::string_view digits, int base) {
  double value = 0.0;
  for (const char c : digits) {
    const int d = digit_value(c);
    if (d >= base) break;
    value = value * base + d;  // exact up to 2^53, an infinity long after
  }
  return value;
}

constexpr long exponent_limit = 1000000;  // far beyond any double; keeps the sum in range

double decimal_number(Reader& in) {
  bool negative = false;
  if (in.peek() == '+' || in.peek() == '-') {
    negative = in.peek() == '-';
    in.take();
  }
  std::string mantissa;  // the digits, with the point where it was
  bool any_digit = false;
  bool nonzero = false;
  while (digit(in.peek())) {
    any_digit = true;
    nonzero = nonzero || in.peek() != '0';
    if (nonzero) mantissa += in.peek();
    in.take();
  }
  if (in.peek() == '.') {
    in.take();
    std::string fraction;
    while (digit(in.peek())) {
      any_digit = true;
      fraction += in.peek();
      in.take();
    }
    if (!fraction.empty()) mantissa += "." + fraction;
  }
  if (!any_digit) return 0.0;
  long exponent = 0;
  const char letter = upper(in.peek());
  if (letter == 'E' || letter == 'D') {
    in.take();
    bool exponent_negative = false;
    if (in.peek() == '+' || in.peek() == '-') {
      exponent_negative = in.peek() == '-';
      in.take();
    }
    while (digit(in.peek())) {
      if (exponent < exponent_limit) exponent = exponent * 10 + (in.peek() - '0');
      in.take();
    }
    if (exponent_negative) exponent = -exponent;
  }
  if (mantissa.empty() || mantissa == ".") return negative ? -0.0 : 0.0;
  // A whole number of up to 15 digits is exact as it is: the options' usual numbers need
  // no decimal conversion.
  if (exponent == 0 && mantissa.size() <= 15 && mantissa.find('.') == std::string::npos) {
    const double value = whole_number(mantissa, 10);
    return negative ? -value : value;
  }
  // Rounded to nearest; past the range of a double, infinity or zero. The program keeps
  // the C locale, so the point is '.'.
  const std::string written = mantissa + "e" + std::to_string(exponent);
  const double value = std::strtod(written.c_str(), nullptr);
  return negative ? -value : value;
}

}  // namespace

double number_value(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && skipped(text[start])) ++start;
  if (start < text.size() && text[start] == '&') {
    const char kind = start + 1 < text.size() ? upper(text[start + 1]) : '\0';
    if (kind == 'H') return whole_number(text.substr(start + 2), 16);
    if (kind == 'O') return whole_number(text.substr(start + 2), 8);
    return 0.0;
  }
  Reader in(text.substr(start));
  return decimal_number(in);
}

}  // namespace sundotte
