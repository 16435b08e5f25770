/*
 * Builds the lists that say which source row and column each canvas row and column shows.
 * canvas_scaling repeats each source row as often as recording_row_copies says and asks
 * source_column about each canvas column; scale_for_recording then copies attributes, not colours,
 * through both lists.
 */
#include "host/recording/canvas_scaling.hpp"

#include <algorithm>

namespace sundotte {

namespace {

// The sharp canvas: a graphics pixel's block, and a text cell's columns.
constexpr int sharp_pixel_width = 5;
constexpr int sharp_pixel_height = 6;
constexpr int sharp_text_row_copies = 3;
constexpr int sharp_cell_width = 20;
constexpr int sharp_glyph_column_width = 2;
constexpr int glyph_columns = 8;

// The source column of canvas column x.
int source_column(bool text_screen, int x, RecordSize size) {
  // A text cell takes eight canvas columns and its ninth is skipped: x = 17 is column 1 of cell 2,
  // so source column 2 * 9 + 1 = 19.
  if (size != RecordSize::sharp) return text_screen ? x / 8 * text_cell_width + x % 8 : x / 2;
  if (!text_screen) return x / sharp_pixel_width;
  const int in_cell = x % sharp_cell_width;
  // In-cell columns 16 to 19 divide to 8 and 9; the limit makes them all 8, the blank column,
  // instead of reaching into the next cell.
  const int column = std::min(in_cell / sharp_glyph_column_width, glyph_columns);
  return x / sharp_cell_width * text_cell_width + column;
}

}  // namespace

int recording_canvas_width(RecordSize size) {
  return size == RecordSize::sharp ? screen_width * sharp_pixel_width : 640;
}

int recording_canvas_height(RecordSize size) {
  switch (size) {
    case RecordSize::four_three:
      return 480;
    case RecordSize::native:
      return 400;
    case RecordSize::sharp:
      return screen_height * sharp_pixel_height;
  }
  return 0;
}

// At 4:3 every row goes to the canvas row nearest its centre: five graphics rows
// become twelve canvas rows, five text rows six.
int recording_row_copies(bool text_screen, int y, RecordSize size) {
  if (size == RecordSize::native) return text_screen ? 1 : 2;
  if (size == RecordSize::sharp) return text_screen ? sharp_text_row_copies : sharp_pixel_height;
  // Canvas row 3 has its centre at 3.5, which is 3.5 * 5 / 6 = 2.9 in text rows, so text row 2
  // gets it as well as canvas row 2.
  const int phase = y % 5;
  if (text_screen) return phase == 2 ? 2 : 1;
  return phase == 1 || phase == 3 ? 3 : 2;
}

CanvasScaling canvas_scaling(bool text_screen, RecordSize size) {
  CanvasScaling scaling;
  const int source_height = text_screen ? text_rows * text_cell_height : screen_height;
  scaling.rows.reserve(recording_canvas_height(size));
  for (int y = 0; y < source_height; ++y) {
    // The copies must add up to recording_canvas_height, because RecordingCanvas indexes rows up
    // to that height.
    scaling.rows.insert(scaling.rows.end(), recording_row_copies(text_screen, y, size),
                        static_cast<std::uint16_t>(y));
  }
  const int width = recording_canvas_width(size);
  scaling.columns.reserve(width);
  for (int x = 0; x < width; ++x) {
    scaling.columns.push_back(static_cast<std::uint16_t>(source_column(text_screen, x, size)));
  }
  return scaling;
}

std::vector<std::uint8_t> scale_for_recording(const ShownPicture& picture, RecordSize size) {
  const CanvasScaling scaling = canvas_scaling(picture.text_screen, size);
  std::vector<std::uint8_t> canvas;
  canvas.reserve(scaling.rows.size() * scaling.columns.size());
  for (const std::uint16_t row : scaling.rows) {
    const std::uint8_t* source = picture.pixels.data() + std::ptrdiff_t{row} * picture.width;
    for (const std::uint16_t column : scaling.columns) canvas.push_back(source[column]);
  }
  return canvas;
}

}  // namespace sundotte
