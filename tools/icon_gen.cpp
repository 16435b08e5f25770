// Build-time maker of the program's icons, drawn by the program's own display services:
// the red lawnmower of the day scene on a strip of lawn, laid out anew for each size, so
// that the 16-pixel icon is a mower with two wheels and a handle rather than a blur, and
// the larger ones gain the grass bag, the engine's plate and its cable, and blades of
// grass in front. Beside the PNGs: a scalable icon of the 64-pixel drawing, its pixels as
// rectangles (each run of one colour, merged with the same run in the rows below), and
// the window's own icon as a source file.
//
//   icon_gen <folder>
//
// writes sundotte-16.png ... sundotte-256.png, sundotte.svg and window_icon.cpp there.
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "display/machine.hpp"
#include "display/program_exit.hpp"

namespace {

using sundotte::at;
using sundotte::i16;
using sundotte::LineKind;
using sundotte::Machine;
using sundotte::solid_style;
using sundotte::step;

constexpr std::array<int, 7> sizes{16, 24, 32, 48, 64, 128, 256};
constexpr int svg_size = 64;
constexpr int window_size = 64;

// The attributes of the graphics mode's own palette the icon is drawn in; the background
// is left see-through.
constexpr i16 background = 1;
constexpr i16 hub = 0;
constexpr i16 lawn = 2;
constexpr i16 body_edge = 4;
constexpr i16 handle = 8;
constexpr i16 bag = 7;
constexpr i16 blade = 10;
constexpr i16 body = 12;
constexpr i16 plate = 13;
constexpr i16 tyre = 15;

// A page is 200 rows high: larger icons are drawn in bands, the figure moved up by a
// band each time.
constexpr int band_rows = 128;

// The machine without a host: no clock to wait for, no keys, nothing captured.
class NoHost : public sundotte::HostPort {
 public:
  std::uint32_t clock_tick() override { return 0; }
  void wait(const sundotte::DisplayState&, sundotte::Keyboard&, sundotte::Wake) override {}
  void pump(const sundotte::DisplayState&, sundotte::Keyboard&) override {}
};

class NoCaptures : public sundotte::CaptureSide {
 public:
  void event(std::string_view, std::string_view) override {}
  void terminal_print(std::string_view, std::uint8_t, bool) override {}
  void graphics_print(std::string_view) override {}
  void shown_page_cleared() override {}
  void animation_begins(const sundotte::DisplayState&, bool) override {}
};

// The figure for an icon of `size` pixels, drawn with its top `top` rows above the page.
class Figure {
 public:
  Figure(Machine& machine, int size, int top) : machine_(machine), unit_(size / 16.0), top_(top) {}

  void draw() {
    const bool detailed = unit_ >= 2.0;  // 32 pixels and up
    const bool fine = unit_ >= 4.0;      // 64 pixels and up
    // Blades a few pixels apart whatever the size: more of them on a larger lawn.
    const double blade_step = (1.5 + unit_ * 0.25) / unit_;
    box(0, 0, 16, 16, background);
    box(0, 13.75, 16, 16, lawn);
    for (double x = 0.25; x < 16; x += blade_step) blade_at(x, x * 7.3, 12.5);
    // The handle, from the back of the body up to the top right, and its grip.
    const int thick = std::max(1, static_cast<int>(std::lround(unit_ * 0.45)));
    for (int k = 0; k < thick; ++k) line(11.5, 8, 15, 0.75, handle, k);
    if (detailed) line(13.5, 0.75, 16, 0.75, handle, 0);
    if (detailed) {
      box(10.5, 4.75, 15.5, 10, bag);
      outline(10.5, 4.75, 15.5, 10, handle);
    }
    box(3.5, 4.5, 8.5, 6.75, body_edge);
    box(0.5, 6.5, 12, 10.5, body);
    outline(0.5, 6.5, 12, 10.5, body_edge);
    if (detailed) {
      box(4.5, 7.5, 8, 9.5, plate);
      line(8.5, 5, 12.75, 4, tyre, 0);  // the cable up to the handle
    }
    wheel(3.25, 12);
    wheel(9.75, 12);
    if (fine) {
      for (double x = 0.1; x < 16; x += blade_step * 1.5) blade_at(x, x * 3.1, 14.25);
    }
  }

 private:
  i16 px(double x) const { return static_cast<i16>(std::lround(x * unit_)); }
  i16 py(double y) const { return static_cast<i16>(std::lround(y * unit_) - top_); }

  void box(double x0, double y0, double x1, double y1, i16 colour) {
    machine_.draw_line(at(px(x0), py(y0)),
                       at(static_cast<i16>(px(x1) - 1), static_cast<i16>(py(y1) - 1)), colour,
                       solid_style, LineKind::filled_box);
  }
  void outline(double x0, double y0, double x1, double y1, i16 colour) {
    machine_.draw_line(at(px(x0), py(y0)),
                       at(static_cast<i16>(px(x1) - 1), static_cast<i16>(py(y1) - 1)), colour,
                       solid_style, LineKind::box);
  }
  // A line, moved `shift` pixels to the left for thickness.
  void line(double x0, double y0, double x1, double y1, i16 colour, int shift) {
    machine_.draw_line(at(static_cast<i16>(px(x0) - shift), py(y0)),
                       at(static_cast<i16>(px(x1) - shift), py(y1)), colour, solid_style,
                       LineKind::line);
  }
  // A blade of grass from the bottom up to `tip`, leaning as `seed` says.
  void blade_at(double x, double seed, double tip) {
    const double lean = std::fmod(seed, 1.0) - 0.5;
    const double height = 1.0 + std::fmod(seed * 1.7, 1.5);
    line(x, 16, x + lean, tip + 1.5 - height, blade, 0);
  }
  // A white tyre with its dark edge and hub; at the smallest sizes the hub is a square
  // of a pixel or two, which reads better than a circle of that radius.
  void wheel(double x, double y) {
    const auto centre = at(px(x), py(y));
    machine_.draw_circle(centre, static_cast<float>(2.4 * unit_), handle, 1.0f);
    if (centre.y < 0 || centre.y >= sundotte::screen_height) return;
    machine_.flood_fill(centre, tyre, handle);
    const double hub_radius = 0.9 * unit_;
    if (hub_radius < 2.0) {
      const int side = std::max(1, static_cast<int>(std::lround(hub_radius)));
      const auto corner =
          at(static_cast<i16>(centre.x - side / 2), static_cast<i16>(centre.y - side / 2));
      machine_.draw_line(corner, step(static_cast<i16>(side - 1), static_cast<i16>(side - 1)), hub,
                         solid_style, LineKind::filled_box);
      return;
    }
    machine_.draw_circle(centre, static_cast<float>(hub_radius), hub, 1.0f);
    machine_.flood_fill(centre, hub, hub);
  }

  Machine& machine_;
  double unit_;
  int top_;
};

struct Icon {
  int size = 0;
  std::vector<std::uint8_t> attributes;  // a row after the other
  std::array<std::array<std::uint8_t, 3>, 16> colours{};
};

std::uint8_t eight_bits(std::uint8_t six_bits) {
  return static_cast<std::uint8_t>((six_bits * 255 + 31) / 63);
}

Icon draw_icon(int size) {
  NoHost host;
  NoCaptures captures;
  Icon icon{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size), {}};
  for (int top = 0; top < size; top += band_rows) {
    Machine machine(host, captures);
    machine.set_pages(0, 0);
    Figure(machine, size, top).draw();
    const sundotte::DisplayState& display = machine.display();
    for (int y = top; y < std::min(size, top + band_rows); ++y) {
      for (int x = 0; x < size; ++x) {
        icon.attributes[static_cast<std::size_t>(y) * size + x] =
            display.active().pixels[static_cast<std::size_t>(y - top) * sundotte::screen_width + x];
      }
    }
    for (int a = 0; a < 16; ++a) {
      const sundotte::Rgb rgb = display.dac[display.attribute_table[a]];
      icon.colours[a] = {eight_bits(rgb.r), eight_bits(rgb.g), eight_bits(rgb.b)};
    }
  }
  return icon;
}

// Red, green, blue and alpha, a pixel after the other.
std::vector<png_byte> rgba(const Icon& icon) {
  std::vector<png_byte> bytes;
  bytes.reserve(icon.attributes.size() * 4);
  for (std::uint8_t a : icon.attributes) {
    bytes.insert(bytes.end(), icon.colours[a].begin(), icon.colours[a].end());
    bytes.push_back(a == background ? 0 : 255);
  }
  return bytes;
}

std::string encode_png(const Icon& icon) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(icon.size);
  image.height = static_cast<png_uint_32>(icon.size);
  image.format = PNG_FORMAT_RGBA;
  const std::vector<png_byte> pixels = rgba(icon);
  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  bytes.resize(size);
  return bytes;
}

std::string hex_colour(const std::array<std::uint8_t, 3>& rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
  return text;
}

// Each run of one colour in a row is a rectangle, which grows down while the row below
// has the same run.
std::string encode_svg(const Icon& icon) {
  struct Run {
    int x, width;
    std::uint8_t attribute;
  };
  const auto runs_of = [&](int y) {
    std::vector<Run> runs;
    for (int x = 0; x < icon.size;) {
      const std::uint8_t a = icon.attributes[static_cast<std::size_t>(y) * icon.size + x];
      int end = x + 1;
      while (end < icon.size && icon.attributes[static_cast<std::size_t>(y) * icon.size + end] == a)
        ++end;
      if (a != background) runs.push_back({x, end - x, a});
      x = end;
    }
    return runs;
  };
  std::vector<std::vector<Run>> rows;
  rows.reserve(static_cast<std::size_t>(icon.size));
  for (int y = 0; y < icon.size; ++y) rows.push_back(runs_of(y));
  const std::string side = std::to_string(icon.size);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + side + " " + side +
                    "\" width=\"" + side + "\" height=\"" + side +
                    "\" shape-rendering=\"crispEdges\">\n";
  for (int y = 0; y < icon.size; ++y) {
    for (const Run& run : rows[y]) {
      int height = 1;
      for (int below = y + 1; below < icon.size; ++below) {
        auto& next = rows[below];
        auto same = std::find_if(next.begin(), next.end(), [&](const Run& r) {
          return r.x == run.x && r.width == run.width && r.attribute == run.attribute;
        });
        if (same == next.end()) break;
        next.erase(same);
        ++height;
      }
      svg += "<rect x=\"" + std::to_string(run.x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
             std::to_string(run.width) + "\" height=\"" + std::to_string(height) + "\" fill=\"" +
             hex_colour(icon.colours[run.attribute]) + "\"/>\n";
    }
  }
  return svg + "</svg>\n";
}

// The window's icon as SDL takes it: 32-bit pixels, alpha in the top byte, then red,
// green and blue.
std::string encode_window_icon(const Icon& icon) {
  std::string source =
      "// Written by tools/icon_gen.cpp: the 64-pixel icon, as the window shows it.\n"
      "#include \"host/window/window_icon.hpp\"\n\n"
      "namespace sundotte {\n\n"
      "const std::array<std::uint32_t, window_icon_pixels> window_icon_argb{\n";
  const std::vector<png_byte> pixels = rgba(icon);
  for (std::size_t k = 0; k < pixels.size(); k += 4) {
    char word[16];
    std::snprintf(word, sizeof word, "0x%02x%02x%02x%02x,", pixels[k + 3], pixels[k], pixels[k + 1],
                  pixels[k + 2]);
    source += word;
    source += (k / 4 + 1) % 8 == 0 ? "\n" : " ";
  }
  return source + "};\n\n}  // namespace sundotte\n";
}

void write_file(const std::filesystem::path& path, const std::string& bytes) {
  const std::filesystem::path temporary = path.string() + ".part";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) throw std::runtime_error("cannot write " + temporary.string());
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0 || !written) throw std::runtime_error("cannot write " + path.string());
  std::filesystem::rename(temporary, path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: icon_gen <folder>\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (int size : sizes) {
      const Icon icon = draw_icon(size);
      write_file(folder / ("sundotte-" + std::to_string(size) + ".png"), encode_png(icon));
      if (size == svg_size) write_file(folder / "sundotte.svg", encode_svg(icon));
      if (size == window_size) write_file(folder / "window_icon.cpp", encode_window_icon(icon));
    }
  } catch (const sundotte::ProgramExit& failure) {
    std::cerr << "icon_gen: " << failure.message << "\n";
    return 1;
  } catch (const std::exception& failure) {
    std::cerr << "icon_gen: " << failure.what() << "\n";
    return 1;
  }
}
