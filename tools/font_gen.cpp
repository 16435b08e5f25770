// Build-time converter: reads the 8x8 and 8x16 console fonts (gzipped PSF1 with a
// Unicode table) and writes the code page 437 glyph tables behind glyph8() and
// glyph16(). Each byte is mapped to its Unicode character and the glyph is looked up
// through the font's own table; a character the font lacks becomes a blank glyph.
//
//   font_gen <8x8 font.psf.gz> <8x16 font.psf.gz> <out.cpp>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Code page 437, byte to Unicode. 0x00 and 0xFF (the no-break space) draw blank.
constexpr std::array<char32_t, 256> cp437 = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  // 78
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

bool draws_blank(int byte) {
  return byte == 0x00 || byte == 0xFF;
}

std::vector<std::uint8_t> read_gzip(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) throw std::runtime_error("cannot open " + path);
  std::vector<std::uint8_t> data;
  std::array<std::uint8_t, 4096> chunk{};
  int got = 0;
  while ((got = gzread(file, chunk.data(), static_cast<unsigned>(chunk.size()))) > 0) {
    data.insert(data.end(), chunk.begin(), chunk.begin() + got);
  }
  const bool failed = got < 0;
  gzclose(file);
  if (failed) throw std::runtime_error("cannot decompress " + path);
  return data;
}

struct Psf1 {
  int height = 0;
  std::vector<std::vector<std::uint8_t>> glyphs;  // height bytes each
  std::map<char32_t, int> glyph_of;               // single characters only
};

// PSF1: magic 36 04, mode, glyph height; the glyphs; then, when the mode says so, for
// each glyph its characters (16-bit little endian), sequences after FFFE, ended by FFFF.
Psf1 read_psf1(const std::string& path) {
  const std::vector<std::uint8_t> data = read_gzip(path);
  if (data.size() < 4 || data[0] != 0x36 || data[1] != 0x04) {
    throw std::runtime_error(path + " is not a PSF1 font");
  }
  const int mode = data[2];
  Psf1 font;
  font.height = data[3];
  const int count = (mode & 0x01) != 0 ? 512 : 256;
  const bool has_table = (mode & 0x06) != 0;
  std::size_t at = 4;
  if (data.size() < at + static_cast<std::size_t>(count) * font.height) {
    throw std::runtime_error(path + " is cut short");
  }
  for (int g = 0; g < count; ++g) {
    font.glyphs.emplace_back(data.begin() + static_cast<std::ptrdiff_t>(at),
                             data.begin() + static_cast<std::ptrdiff_t>(at + font.height));
    at += font.height;
  }
  if (!has_table) throw std::runtime_error(path + " has no Unicode table");
  for (int g = 0; g < count; ++g) {
    bool in_sequence = false;
    for (;;) {
      if (at + 2 > data.size()) throw std::runtime_error(path + ": Unicode table cut short");
      const char32_t code = data[at] | (data[at + 1] << 8);
      at += 2;
      if (code == 0xFFFF) break;
      if (code == 0xFFFE) {
        in_sequence = true;
        continue;
      }
      if (!in_sequence) font.glyph_of.emplace(code, g);  // the first glyph naming it wins
    }
  }
  return font;
}

// For each code page 437 byte, the font's glyph rows (blank when the font lacks it).
std::vector<std::vector<std::uint8_t>> cp437_glyphs(const Psf1& font, const std::string& name) {
  std::vector<std::vector<std::uint8_t>> table;
  std::string lacking;
  for (int byte = 0; byte < 256; ++byte) {
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(font.height), 0);
    if (!draws_blank(byte)) {
      const auto found = font.glyph_of.find(cp437[byte]);
      if (found != font.glyph_of.end()) {
        rows = font.glyphs[static_cast<std::size_t>(found->second)];
      } else {
        char hex[8];
        std::snprintf(hex, sizeof hex, " %02X", byte);
        lacking += hex;
      }
    }
    table.push_back(std::move(rows));
  }
  if (!lacking.empty()) {
    std::cout << "font_gen: " << name << " lacks the characters of bytes" << lacking
              << "; they draw blank\n";
  }
  return table;
}

void write_table(std::ostream& out, const char* type, const char* name,
                 const std::vector<std::vector<std::uint8_t>>& table) {
  out << "constexpr std::array<" << type << ", 256> " << name << " = {{\n";
  for (std::size_t byte = 0; byte < table.size(); ++byte) {
    out << "    {{";
    for (std::size_t row = 0; row < table[byte].size(); ++row) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", table[byte][row]);
      out << (row == 0 ? "" : ", ") << hex;
    }
    out << "}},  // " << byte << "\n";
  }
  out << "}};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: font_gen <8x8 font.psf.gz> <8x16 font.psf.gz> <out.cpp>\n";
    return 2;
  }
  try {
    const Psf1 font8 = read_psf1(argv[1]);
    const Psf1 font16 = read_psf1(argv[2]);
    if (font8.height != 8 || font16.height != 16) {
      throw std::runtime_error("the fonts must be 8 and 16 rows high");
    }
    std::ostringstream out;
    out << "// Generated by font_gen from the console fonts; do not edit.\n"
        << "#include \"display/font.hpp\"\n\n"
        << "namespace sundotte {\nnamespace {\n\n";
    write_table(out, "Glyph8", "glyphs8", cp437_glyphs(font8, argv[1]));
    write_table(out, "Glyph16", "glyphs16", cp437_glyphs(font16, argv[2]));
    out << "}  // namespace\n\n"
        << "const Glyph8& glyph8(std::uint8_t cp437) { return glyphs8[cp437]; }\n"
        << "const Glyph16& glyph16(std::uint8_t cp437) { return glyphs16[cp437]; }\n\n"
        << "}  // namespace sundotte\n";
    const std::string temporary = std::string(argv[3]) + ".tmp";
    {
      std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
      file << out.str();
      if (!file) throw std::runtime_error("cannot write " + temporary);
    }
    if (std::rename(temporary.c_str(), argv[3]) != 0) {
      throw std::runtime_error(std::string("cannot write ") + argv[3]);
    }
  } catch (const std::exception& error) {
    std::cerr << "font_gen: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
