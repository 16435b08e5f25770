#include "host/cli/printable.hpp"

#include <cstdint>

namespace sundotte {

namespace {

void append_hex(std::string& out, unsigned char byte) {
  constexpr std::string_view hex = "0123456789ABCDEF";
  out += "\\x";
  out += hex[byte >> 4];
  out += hex[byte & 0xF];
}

bool is_continuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence at the start of `text` that encodes one code point
// other than a C1 control, or 0 when it is not one (a stray byte, an overlong form, a
// surrogate, a code point past U+10FFFF, a sequence cut short).
std::size_t printable_sequence(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  std::uint32_t code = 0;
  std::uint32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1Fu, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0Fu, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07u, least = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!is_continuation(byte)) return 0;
    code = code << 6 | (byte & 0x3Fu);
  }
  const bool c1_control = code >= 0x80 && code <= 0x9F;
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < least || code > 0x10FFFF || surrogate || c1_control) return 0;
  return length;
}

}  // namespace

std::string printable(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text[0]);
    const bool plain = byte >= 0x20 && byte < 0x7F;
    const std::size_t length = plain ? 1 : byte < 0x80 ? 0 : printable_sequence(text);
    if (length > 0) {
      out += text.substr(0, length);
      text.remove_prefix(length);
    } else {
      // A control byte, or the first byte of what is not printable UTF-8: the bytes
      // after it are looked at again, one by one.
      append_hex(out, byte);
      text.remove_prefix(1);
    }
  }
  return out;
}

}  // namespace sundotte
