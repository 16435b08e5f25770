// How a shown picture is laid out on the canvas of a recording (GIF and video): 640 x 480
// as a VGA monitor showed it (4:3), 640 x 400 with square source pixels doubled, or
// 1600 x 1200 at 4:3 with every graphics pixel the same 5 x 6 block (sharp). Canvas pixel
// (x, y) shows source pixel (columns[x], rows[y]), nearest pixel.
#pragma once

#include <cstdint>
#include <vector>

#include "display/picture.hpp"
#include "host/cli/host_options.hpp"

namespace sundotte {

int recording_canvas_width(RecordSize size);   // 640, or 1600 sharp
int recording_canvas_height(RecordSize size);  // 480 at 4:3, 400 native, 1200 sharp

// How many canvas rows show source row y: at 4:3 the 200 graphics rows go 2, 3, 2, 3, 2
// in each group of five (to 480) and the 400 text rows 1, 1, 2, 1, 1 (to 480); native
// doubles the graphics rows and keeps the text rows; sharp takes every graphics row six
// times and every text row three times.
int recording_row_copies(bool text_screen, int y, RecordSize size);

struct CanvasScaling {
  std::vector<std::uint16_t> rows;     // the source row of each canvas row
  std::vector<std::uint16_t> columns;  // the source column of each canvas column
};

// Graphics pixels are two columns wide (five when sharp); text cells lose their blank ninth
// column, except when sharp: there each of a cell's eight glyph columns is two canvas
// columns wide and the blank ninth four, so that a cell is 20 columns and every lit text
// pixel the same 2 x 3 block.
CanvasScaling canvas_scaling(bool text_screen, RecordSize size);

// The picture's attributes laid out on the canvas, row by row.
std::vector<std::uint8_t> scale_for_recording(const ShownPicture& picture, RecordSize size);

}  // namespace sundotte
