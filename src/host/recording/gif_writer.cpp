#include "host/recording/gif_writer.hpp"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include "display/clock.hpp"
#include "display/program_exit.hpp"
#include "host/recording/gif_lzw.hpp"

namespace sundotte {

namespace {

constexpr std::uint32_t max_delay_cs = 0xFFFF;
constexpr std::size_t flush_bytes = 1 << 20;

// The time of a tick in hundredths, to the nearest. It is never a tie: 6553600 t / 1193182
// has the odd denominator 596591 once reduced.
std::uint64_t rounded_hundredths(std::uint32_t tick) {
  return (2 * hundredths_per_65536_seconds * tick + ticks_per_65536_seconds) /
         (2 * ticks_per_65536_seconds);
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

// One frame's picture in the box: its colour table, each pixel's key and the indices a key
// may be stored as, and once compressed its data.
struct GifWriter::Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb> colours;
  int transparent = -1;
  std::vector<std::uint8_t> keys;    // row by row, each pixel's key into `choices`
  GifIndexChoices choices;           // opaque images: every key is its index
  std::vector<std::uint8_t> blocks;  // the compressed data as sub-blocks, terminator included

  int bits() const {
    const std::size_t count = colours.size() + (transparent >= 0 ? 1 : 0);
    int bits = 1;
    while ((std::size_t{1} << bits) < count) ++bits;
    return bits;
  }

  std::unique_ptr<ColorMapObject, FreeMap> colour_map() const {
    std::unique_ptr<ColorMapObject, FreeMap> map(GifMakeMapObject(1 << bits(), nullptr));
    if (!map) throw std::bad_alloc();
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
  gif_.reset(EGifOpen(&waiting_, take_bytes, &error));
  if (!gif_) fail(error);

  EGifSetGifVersion(gif_.get(), true);
  check(EGifPutScreenDesc(gif_.get(), canvas_.width(), canvas_.height(), 8, 0, nullptr));
  if (looping == GifLooping::forever) {
    static constexpr char netscape[] = "NETSCAPE2.0";
    static constexpr std::uint8_t repeat_forever[] = {1, 0, 0};
    check(EGifPutExtensionLeader(gif_.get(), APPLICATION_EXT_FUNC_CODE));
    check(EGifPutExtensionBlock(gif_.get(), 11, netscape));
    check(EGifPutExtensionBlock(gif_.get(), 3, repeat_forever));
    check(EGifPutExtensionTrailer(gif_.get()));
  }
}

GifWriter::~GifWriter() = default;

int GifWriter::take_bytes(GifFileType* gif, const unsigned char* data, int length) {
  auto* written = static_cast<Written*>(gif->UserData);
  try {
    written->bytes.insert(written->bytes.end(), data, data + length);
  } catch (const std::bad_alloc&) {
    written->out_of_memory = true;
    return 0;  // giflib reports the failed write
  }
  return length;
}

// giflib does not look at the result of every write it makes: a byte that could not be
// taken is a failure even where the call says it went well.
void GifWriter::check(int giflib_result) const {
  if (giflib_result == GIF_ERROR || waiting_.out_of_memory) fail(gif_->Error);
}

void GifWriter::fail(int giflib_error) const {
  if (waiting_.out_of_memory || giflib_error == E_GIF_ERR_NOT_ENOUGH_MEM) throw std::bad_alloc();
  host_error("GIF encoding failed: " + giflib_message(giflib_error));
}
GifWriter::Image GifWriter::opaque_image(const ShownPicture& picture, const CanvasBox& box) const {
  const CanvasScaling& scaling = canvas_.scaling(picture);
  Image image;
  image.width = box.width;
  image.height = box.height;
  image.keys.resize(static_cast<std::size_t>(box.width) * box.height);
  std::array<int, 16> index_of;
  index_of.fill(-1);
  std::uint8_t* out = image.keys.data();
  for (int y = box.top; y < box.top + box.height; ++y, out += box.width) {
    if (y > box.top && scaling.rows[y] == scaling.rows[y - 1]) {
      std::memcpy(out, out - box.width, box.width);
      continue;
    }
    const std::uint8_t* row =
        picture.pixels.data() + std::ptrdiff_t{scaling.rows[y]} * picture.width;
    for (int x = 0; x < box.width; ++x) {
      const std::uint8_t attribute = row[scaling.columns[box.left + x]];
      int& index = index_of[attribute];
      if (index < 0) index = colour_index(image.colours, picture.palette[attribute]);
      out[x] = static_cast<std::uint8_t>(index);
    }
  }
  image.choices = GifIndexChoices::identity(std::max(2, image.bits()));
  return image;
}

// Changed pixels in their colours, the others transparent; but an unchanged pixel whose
// colour the table holds anyway may keep it, where that makes a longer code string. When
// every pixel of the box changed, the image is the opaque one.
GifWriter::Image GifWriter::image_over_last(const ShownPicture& picture,
                                            const CanvasBox& box) const {
  const ShownPicture& last = *last_;
  const CanvasScaling& from = canvas_.scaling(last);
  const CanvasScaling& to = canvas_.scaling(picture);
  const ColourChangeTable changes = colour_change_table(last, picture);

  // First each pixel as its pair (attribute before << 4 | attribute after)...
  std::vector<std::uint8_t> pairs(static_cast<std::size_t>(box.width) * box.height);
  std::array<bool, 256> seen{};
  std::uint8_t* out = pairs.data();
  for (int y = box.top; y < box.top + box.height; ++y, out += box.width) {
    if (y > box.top && from.rows[y] == from.rows[y - 1] && to.rows[y] == to.rows[y - 1]) {
      std::memcpy(out, out - box.width, box.width);
      continue;
    }
    const std::uint8_t* before = last.pixels.data() + std::ptrdiff_t{from.rows[y]} * last.width;
    const std::uint8_t* after = picture.pixels.data() + std::ptrdiff_t{to.rows[y]} * picture.width;
    const std::uint16_t* from_column = from.columns.data() + box.left;
    const std::uint16_t* to_column = to.columns.data() + box.left;
    for (int x = 0; x < box.width; ++x) {
      const std::uint8_t pair =
          static_cast<std::uint8_t>(before[from_column[x]] << 4 | after[to_column[x]]);
      out[x] = pair;
      seen[pair] = true;
    }
  }

  // ...then the table: the colours of the changed pixels, and transparency after them.
  Image image;
  image.width = box.width;
  image.height = box.height;
  std::array<int, 16> index_of;
  index_of.fill(-1);
  bool any_unchanged = false;
  for (int pair = 0; pair < 256; ++pair) {
    if (!seen[pair]) continue;
    const int a = pair & 15;
    if (!changes[pair]) {
      any_unchanged = true;
    } else if (index_of[a] < 0) {
      index_of[a] = colour_index(image.colours, picture.palette[a]);
    }
  }
  const auto transparent = static_cast<std::uint8_t>(image.colours.size());
  for (int pair = 0; pair < 256; ++pair) {
    if (!seen[pair]) continue;
    const int a = pair & 15;
    if (changes[pair]) {
      image.choices.first[pair] = image.choices.second[pair] =
          static_cast<std::uint8_t>(index_of[a]);
      continue;
    }
    const auto found = std::find(image.colours.begin(), image.colours.end(), picture.palette[a]);
    image.choices.first[pair] = transparent;
    image.choices.second[pair] = found == image.colours.end()
                                     ? transparent
                                     : static_cast<std::uint8_t>(found - image.colours.begin());
  }
  if (any_unchanged) image.transparent = transparent;
  image.keys = std::move(pairs);
  return image;
}

void GifWriter::compress(Image& image) {
  image.blocks = gif_lzw_blocks(image.keys, image.choices, std::max(2, image.bits()));
}

void GifWriter::put_graphics_control(std::uint16_t delay_cs, int transparent) {
  constexpr std::uint8_t keep_the_frame = 1 << 2;  // disposal: leave it for the next frame
  const std::uint8_t control[4] = {
      static_cast<std::uint8_t>(keep_the_frame | (transparent >= 0 ? 1 : 0)),
      static_cast<std::uint8_t>(delay_cs & 0xFF), static_cast<std::uint8_t>(delay_cs >> 8),
      static_cast<std::uint8_t>(transparent >= 0 ? transparent : 0)};
  check(EGifPutExtension(gif_.get(), GRAPHICS_EXT_FUNC_CODE, 4, control));
}

void GifWriter::put_image(const Image& image, const CanvasBox& box, std::uint16_t delay_cs) {
  put_graphics_control(delay_cs, image.transparent);
  const auto map = image.colour_map();
  check(EGifPutImageDesc(gif_.get(), box.left, box.top, box.width, box.height, false, map.get()));
  // The compressed sub-blocks go into the file as they are.
  const std::uint8_t* block = image.blocks.data();
  check(EGifPutCode(gif_.get(), map->BitsPerPixel, block));
  for (block += block[0] + 1; block[0] != 0; block += block[0] + 1) {
    check(EGifPutCodeNext(gif_.get(), block));
  }
  check(EGifPutCodeNext(gif_.get(), nullptr));
}

// Holds the picture longer than one frame's delay can: a single transparent pixel.
void GifWriter::put_pause(std::uint16_t delay_cs) {
  Image image;
  image.width = 1;
  image.height = 1;
  image.transparent = 0;
  image.keys = {0};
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
  if (EGifCloseFile(gif_.release(), &error) == GIF_ERROR || waiting_.out_of_memory) fail(error);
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
    Image image =
        last_ ? image_over_last(frame.picture, frame.box) : opaque_image(frame.picture, frame.box);
    compress(image);
    put_image(image, frame.box, first_cs);
  }
  while (rest_cs > 0) {
    const auto pause_cs = static_cast<std::uint16_t>(std::min(rest_cs, max_delay_cs));
    put_pause(pause_cs);
    rest_cs -= pause_cs;
  }
  last_ = frame.picture;
  ++written_;
  if (waiting_.bytes.size() >= flush_bytes) flush();
}

void GifWriter::flush() {
  if (waiting_.bytes.empty()) return;
  output_(waiting_.bytes);
  waiting_.bytes.clear();
}

}  // namespace sundotte
