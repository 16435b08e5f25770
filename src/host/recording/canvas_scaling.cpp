#include "host/recording/canvas_scaling.hpp"

namespace sundotte {

int recording_canvas_height(RecordSize size) {
  return size == RecordSize::four_three ? 480 : 400;
}

// At 4:3 every row goes to the canvas row nearest its centre: five graphics rows
// become twelve canvas rows, five text rows six.
int recording_row_copies(bool text_screen, int y, RecordSize size) {
  if (size == RecordSize::native) return text_screen ? 1 : 2;
  const int phase = y % 5;
  if (text_screen) return phase == 2 ? 2 : 1;
  return phase == 1 || phase == 3 ? 3 : 2;
}

CanvasScaling canvas_scaling(bool text_screen, RecordSize size) {
  CanvasScaling scaling;
  const int source_height = text_screen ? text_rows * text_cell_height : screen_height;
  scaling.rows.reserve(recording_canvas_height(size));
  for (int y = 0; y < source_height; ++y) {
    scaling.rows.insert(scaling.rows.end(), recording_row_copies(text_screen, y, size),
                        static_cast<std::uint16_t>(y));
  }
  scaling.columns.reserve(recording_canvas_width);
  for (int x = 0; x < recording_canvas_width; ++x) {
    const int source = text_screen ? x / 8 * text_cell_width + x % 8 : x / 2;
    scaling.columns.push_back(static_cast<std::uint16_t>(source));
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
