#include "host/gif_writer.hpp"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <string>

#include "display/program_exit.hpp"

namespace sundotte {

namespace {

constexpr std::uint64_t pit_hz = 1193182;
constexpr std::uint64_t hundredths_per_tick_times_pit_hz = 6553600;  // 65536 * 100
constexpr std::uint32_t max_delay_cs = 0xFFFF;
constexpr std::uint8_t unchanged_mark = 0xFF;  // never a colour index: a frame has at most 16
constexpr std::size_t flush_bytes = 1 << 20;

// The time of a tick in hundredths, to the nearest. It is never a tie: 6553600 t / 1193182
// has the odd denominator 596591 once reduced.
std::uint64_t rounded_hundredths(std::uint32_t tick) {
  return (2 * hundredths_per_tick_times_pit_hz * tick + pit_hz) / (2 * pit_hz);
}

int append_bytes(GifFileType* gif, const GifByteType* data, int length) {
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  try {
    bytes->insert(bytes->end(), data, data + length);
  } catch (...) {
    return 0;  // giflib reports the failed write
  }
  return length;
}

std::string giflib_message(int error) {
  const char* text = GifErrorString(error);
  return text ? text : "error " + std::to_string(error);
}

struct FreeMap {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

int colour_index(std::vector<Rgb>& colours, Rgb colour) {
  auto found = std::find(colours.begin(), colours.end(), colour);
  if (found != colours.end()) return static_cast<int>(found - colours.begin());
  colours.push_back(colour);
  return static_cast<int>(colours.size()) - 1;
}

}  // namespace

std::uint32_t gif_delay_cs(std::uint32_t from_tick, std::uint32_t to_tick) {
  return static_cast<std::uint32_t>(rounded_hundredths(to_tick) - rounded_hundredths(from_tick));
}

// One frame's picture in the box, ready to be compressed: colour indices and their table.
struct GifWriter::Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb> colours;
  int transparent = -1;
  std::vector<std::uint8_t> indices;  // row by row
  std::vector<std::uint8_t> blocks;   // the compressed data as sub-blocks, terminator included

  int bits() const {
    const std::size_t count = colours.size() + (transparent >= 0 ? 1 : 0);
    int bits = 1;
    while ((std::size_t{1} << bits) < count) ++bits;
    return bits;
  }
  std::size_t stored_bytes() const { return (std::size_t{3} << bits()) + blocks.size(); }

  std::unique_ptr<ColorMapObject, FreeMap> colour_map() const {
    std::unique_ptr<ColorMapObject, FreeMap> map(GifMakeMapObject(1 << bits(), nullptr));
    if (!map) host_error("GIF encoding failed: out of memory");
    std::memset(map->Colors, 0, sizeof(GifColorType) * map->ColorCount);
    for (std::size_t i = 0; i < colours.size(); ++i) {
      map->Colors[i] = {to_8bit(colours[i].r), to_8bit(colours[i].g), to_8bit(colours[i].b)};
    }
    return map;
  }
};

void GifWriter::Close::operator()(GifFileType* gif) const {
  int error = 0;
  EGifCloseFile(gif, &error);
}

GifWriter::GifWriter(RecordSize size, GifLooping looping, Output output)
    : canvas_(size), output_(std::move(output)) {
  int error = 0;
  gif_.reset(EGifOpen(&bytes_, append_bytes, &error));
  if (!gif_) host_error("GIF encoding failed: " + giflib_message(error));
  scratch_.reset(EGifOpen(&scratch_bytes_, append_bytes, &error));
  if (!scratch_) host_error("GIF encoding failed: " + giflib_message(error));

  EGifSetGifVersion(gif_.get(), true);
  check(EGifPutScreenDesc(gif_.get(), canvas_.width(), canvas_.height(), 8, 0, nullptr),
        gif_.get());
  check(EGifPutScreenDesc(scratch_.get(), canvas_.width(), canvas_.height(), 8, 0, nullptr),
        scratch_.get());
  if (looping == GifLooping::forever) {
    static constexpr char netscape[] = "NETSCAPE2.0";
    static constexpr std::uint8_t repeat_forever[] = {1, 0, 0};
    check(EGifPutExtensionLeader(gif_.get(), APPLICATION_EXT_FUNC_CODE), gif_.get());
    check(EGifPutExtensionBlock(gif_.get(), 11, netscape), gif_.get());
    check(EGifPutExtensionBlock(gif_.get(), 3, repeat_forever), gif_.get());
    check(EGifPutExtensionTrailer(gif_.get()), gif_.get());
  }
}

GifWriter::~GifWriter() = default;

void GifWriter::check(int giflib_result, GifFileType* gif) const {
  if (giflib_result == GIF_ERROR) host_error("GIF encoding failed: " + giflib_message(gif->Error));
}

GifWriter::Image GifWriter::opaque_image(const ShownPicture& picture, const CanvasBox& box) const {
  const GifScaling& scaling = canvas_.scaling(picture);
  Image image;
  image.width = box.width;
  image.height = box.height;
  image.indices.resize(static_cast<std::size_t>(box.width) * box.height);
  std::array<int, 16> index_of;
  index_of.fill(-1);
  std::uint8_t* out = image.indices.data();
  for (int y = box.top; y < box.top + box.height; ++y, out += box.width) {
    if (y > box.top && scaling.rows[y] == scaling.rows[y - 1]) {
      std::memcpy(out, out - box.width, box.width);
      continue;
    }
    const std::uint8_t* row = picture.pixels.data() + scaling.rows[y] * picture.width;
    for (int x = 0; x < box.width; ++x) {
      const std::uint8_t attribute = row[scaling.columns[box.left + x]];
      int& index = index_of[attribute];
      if (index < 0) index = colour_index(image.colours, picture.palette[attribute]);
      out[x] = static_cast<std::uint8_t>(index);
    }
  }
  return image;
}

GifWriter::Image GifWriter::image_over_last(const ShownPicture& picture,
                                            const CanvasBox& box) const {
  const ShownPicture& last = *last_;
  const GifScaling& from = canvas_.scaling(last);
  const GifScaling& to = canvas_.scaling(picture);
  const ColourChangeTable changes = colour_change_table(last, picture);
  Image image;
  image.width = box.width;
  image.height = box.height;
  image.indices.resize(static_cast<std::size_t>(box.width) * box.height);
  std::array<int, 16> index_of;
  index_of.fill(-1);
  std::uint8_t* out = image.indices.data();
  bool any_unchanged = false;
  for (int y = box.top; y < box.top + box.height; ++y, out += box.width) {
    if (y > box.top && from.rows[y] == from.rows[y - 1] && to.rows[y] == to.rows[y - 1]) {
      std::memcpy(out, out - box.width, box.width);
      continue;
    }
    const std::uint8_t* before = last.pixels.data() + from.rows[y] * last.width;
    const std::uint8_t* after = picture.pixels.data() + to.rows[y] * picture.width;
    for (int x = 0; x < box.width; ++x) {
      const std::uint8_t b = before[from.columns[box.left + x]];
      const std::uint8_t a = after[to.columns[box.left + x]];
      if (!changes[b << 4 | a]) {
        out[x] = unchanged_mark;
        any_unchanged = true;
        continue;
      }
      int& index = index_of[a];
      if (index < 0) index = colour_index(image.colours, picture.palette[a]);
      out[x] = static_cast<std::uint8_t>(index);
    }
  }
  if (!any_unchanged) return {};
  image.transparent = static_cast<int>(image.colours.size());
  std::replace(image.indices.begin(), image.indices.end(), unchanged_mark,
               static_cast<std::uint8_t>(image.transparent));
  return image;
}

void GifWriter::compress(Image& image) {
  scratch_bytes_.clear();
  const auto map = image.colour_map();
  check(EGifPutImageDesc(scratch_.get(), 0, 0, image.width, image.height, false, map.get()),
        scratch_.get());
  const std::size_t start = scratch_bytes_.size();
  check(EGifPutLine(scratch_.get(), image.indices.data(), static_cast<int>(image.indices.size())),
        scratch_.get());
  image.blocks.assign(scratch_bytes_.begin() + static_cast<std::ptrdiff_t>(start),
                      scratch_bytes_.end());
}

void GifWriter::put_graphics_control(std::uint16_t delay_cs, int transparent) {
  constexpr std::uint8_t keep_the_frame = 1 << 2;  // disposal: leave it for the next frame
  const std::uint8_t control[4] = {
      static_cast<std::uint8_t>(keep_the_frame | (transparent >= 0 ? 1 : 0)),
      static_cast<std::uint8_t>(delay_cs & 0xFF), static_cast<std::uint8_t>(delay_cs >> 8),
      static_cast<std::uint8_t>(transparent >= 0 ? transparent : 0)};
  check(EGifPutExtension(gif_.get(), GRAPHICS_EXT_FUNC_CODE, 4, control), gif_.get());
}

void GifWriter::put_image(const Image& image, const CanvasBox& box, std::uint16_t delay_cs) {
  put_graphics_control(delay_cs, image.transparent);
  const auto map = image.colour_map();
  check(EGifPutImageDesc(gif_.get(), box.left, box.top, box.width, box.height, false, map.get()),
        gif_.get());
  // The trial's sub-blocks go into the file as they are.
  const std::uint8_t* block = image.blocks.data();
  check(EGifPutCode(gif_.get(), map->BitsPerPixel, block), gif_.get());
  for (block += block[0] + 1; block[0] != 0; block += block[0] + 1) {
    check(EGifPutCodeNext(gif_.get(), block), gif_.get());
  }
  check(EGifPutCodeNext(gif_.get(), nullptr), gif_.get());
}

// Holds the picture longer than one frame's delay can: a single transparent pixel.
void GifWriter::put_pause(std::uint16_t delay_cs) {
  Image image;
  image.width = 1;
  image.height = 1;
  image.transparent = 0;
  image.indices = {0};
  compress(image);
  put_image(image, {0, 0, 1, 1}, delay_cs);
}

void GifWriter::show(std::uint32_t tick, const ShownPicture& picture) {
  if (!gif_) throw std::logic_error("GifWriter: a picture shown after the end");
  if (!pending_) {
    pending_ = Pending{picture, tick, canvas_.whole()};
    return;
  }
  if (tick == pending_->tick) {
    // Only the later picture of a tick is seen; it may even undo what the earlier changed.
    pending_->picture = picture;
    pending_->box = last_ ? canvas_.changed_box(*last_, picture) : canvas_.whole();
    return;
  }
  const CanvasBox box = canvas_.changed_box(pending_->picture, picture);
  if (box.empty()) return;
  put_frame(*pending_, gif_delay_cs(pending_->tick, tick));
  pending_ = Pending{picture, tick, box};
}

void GifWriter::finish(std::uint32_t last_delay_cs) {
  if (!gif_) throw std::logic_error("GifWriter: finished twice");
  if (pending_) put_frame(*pending_, last_delay_cs);
  pending_.reset();
  int error = 0;
  const int result = EGifCloseFile(gif_.release(), &error);
  if (result == GIF_ERROR) host_error("GIF encoding failed: " + giflib_message(error));
  flush();
}

void GifWriter::finish_at(std::uint32_t end_tick) {
  finish(pending_ ? gif_delay_cs(pending_->tick, end_tick) : 0);
}

void GifWriter::put_frame(const Pending& frame, std::uint32_t delay_cs) {
  std::uint32_t rest_cs = delay_cs;
  const auto first_cs = static_cast<std::uint16_t>(std::min(rest_cs, max_delay_cs));
  rest_cs -= first_cs;
  if (frame.box.empty()) {
    put_pause(first_cs);
  } else {
    Image image = opaque_image(frame.picture, frame.box);
    compress(image);
    if (last_) {
      Image over_last = image_over_last(frame.picture, frame.box);
      if (over_last.transparent >= 0) {
        compress(over_last);
        if (over_last.stored_bytes() < image.stored_bytes()) image = std::move(over_last);
      }
    }
    put_image(image, frame.box, first_cs);
  }
  while (rest_cs > 0) {
    const auto pause_cs = static_cast<std::uint16_t>(std::min(rest_cs, max_delay_cs));
    put_pause(pause_cs);
    rest_cs -= pause_cs;
  }
  last_ = frame.picture;
  ++written_;
  if (bytes_.size() >= flush_bytes) flush();
}

void GifWriter::flush() {
  if (bytes_.empty()) return;
  output_(bytes_);
  bytes_.clear();
}

}  // namespace sundotte
