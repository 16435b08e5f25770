#include "host/recording/gif_lzw.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace sundotte {

namespace {

constexpr int max_code_bits = 12;
constexpr int table_size = 1 << max_code_bits;

// Codes go out least significant bit first, packed into sub-blocks.
class BlockWriter {
 public:
  void put(unsigned code, int bits) {
    bits_ |= std::uint64_t{code} << count_;
    count_ += bits;
    while (count_ >= 8) {
      byte(static_cast<std::uint8_t>(bits_));
      bits_ >>= 8;
      count_ -= 8;
    }
  }

  std::vector<std::uint8_t> finish() {
    if (count_ > 0) byte(static_cast<std::uint8_t>(bits_));
    if (block_length_ > 0) out_[block_start_] = static_cast<std::uint8_t>(block_length_);
    out_.push_back(0);
    return std::move(out_);
  }

 private:
  void byte(std::uint8_t value) {
    if (block_length_ == 0) {
      block_start_ = out_.size();
      out_.push_back(0);  // its length, once known
    }
    out_.push_back(value);
    if (++block_length_ == 255) {
      out_[block_start_] = 255;
      block_length_ = 0;
    }
  }

  std::vector<std::uint8_t> out_;
  std::size_t block_start_ = 0;
  int block_length_ = 0;
  std::uint64_t bits_ = 0;
  int count_ = 0;
};

class Compressor {
 public:
  explicit Compressor(int min_code_size)
      : shift_(min_code_size),
        alphabet_(1 << min_code_size),
        clear_(1u << min_code_size),
        end_(clear_ + 1),
        first_width_(min_code_size + 1),
        // Left uncleared: a string's row is cleared when the string is learned.
        children_(std::make_unique_for_overwrite<std::uint16_t[]>(
            static_cast<std::size_t>(table_size) * alphabet_)) {
    restart();
  }

  // The code of string `code` followed by `index`; 0 when the table has none (no string
  // code is ever 0: the first ones follow the clear and end codes).
  std::uint16_t child(unsigned code, std::uint8_t index) const {
    return children_[code << shift_ | index];
  }

  // The decoder learns each string one code later than the encoder: it reads a code as
  // wide as the table it holds then, one entry short of the encoder's, hence next_ - 1.
  void emit(unsigned code) { put(code, next_ - 1); }

  // `code` went out and the string continues with `index`: learn that string, and start
  // afresh once the table is full. False when it did: the codes known before are gone.
  bool learn(unsigned code, std::uint8_t index) {
    children_[code << shift_ | index] = static_cast<std::uint16_t>(next_);
    std::memset(&children_[next_ << shift_], 0, sizeof(std::uint16_t) * alphabet_);
    if (++next_ < table_size) return true;
    emit(clear_);
    restart();
    return false;
  }

  void start() { emit(clear_); }
  // After the last string the decoder has caught up: the end code is as wide as next_.
  std::vector<std::uint8_t> finish(unsigned last) {
    emit(last);
    put(end_, next_);
    return out_.finish();
  }

 private:
  void put(unsigned code, unsigned table_codes) {
    const int width = std::max(first_width_, static_cast<int>(std::bit_width(table_codes)));
    out_.put(code, std::min(width, max_code_bits));
  }

  void restart() {
    next_ = end_ + 1;
    std::memset(children_.get(), 0, sizeof(std::uint16_t) * alphabet_ * clear_);
  }

  int shift_;
  unsigned alphabet_;
  unsigned clear_;
  unsigned end_;
  int first_width_;
  unsigned next_ = 0;
  std::unique_ptr<std::uint16_t[]> children_;  // string code * alphabet + index -> code
  BlockWriter out_;
};

// The strings of the table that fit the pixels since the last code went out, all of the
// same length. Strings grown from different strings or by different indices are
// different strings, so the set never holds one twice.
struct Matches {
  static constexpr int most = 8;
  std::array<unsigned, most> codes{};
  int count = 0;
  void add(unsigned code) { codes[count++] = code; }
};

// Every match followed by index a or b, where the table knows that string; false, and
// the matches left as they are, when none grows.
bool grow_each(const Compressor& lzw, Matches& matches, std::uint8_t a, std::uint8_t b) {
  Matches longer;
  for (int s = 0; s < matches.count && longer.count < Matches::most; ++s) {
    if (const std::uint16_t code = lzw.child(matches.codes[s], a)) longer.add(code);
    if (b == a || longer.count == Matches::most) continue;
    if (const std::uint16_t code = lzw.child(matches.codes[s], b)) longer.add(code);
  }
  if (longer.count == 0) return false;
  matches = longer;
  return true;
}

// The same, the common case of a single match done in place.
inline bool grow(const Compressor& lzw, Matches& matches, std::uint8_t a, std::uint8_t b) {
  if (matches.count != 1) return grow_each(lzw, matches, a, b);
  const std::uint16_t with_a = lzw.child(matches.codes[0], a);
  const std::uint16_t with_b = b == a ? 0 : lzw.child(matches.codes[0], b);
  if (with_a == 0 && with_b == 0) return false;
  matches.count = 0;
  if (with_a != 0) matches.add(with_a);
  if (with_b != 0) matches.add(with_b);
  return true;
}

}  // namespace

GifIndexChoices GifIndexChoices::identity(int min_code_size) {
  GifIndexChoices choices;
  for (int k = 0; k < (1 << min_code_size) && k < 256; ++k) {
    choices.first[k] = choices.second[k] = static_cast<std::uint8_t>(k);
  }
  return choices;
}

std::vector<std::uint8_t> gif_lzw_blocks(std::span<const std::uint8_t> keys,
                                         const GifIndexChoices& choices, int min_code_size) {
  if (min_code_size < 2 || min_code_size > 8) throw std::invalid_argument("LZW code size");
  if (keys.empty()) throw std::invalid_argument("LZW of no pixels");
  const int limit = 1 << min_code_size;
  const auto beyond = [limit](std::uint8_t index) { return index >= limit; };
  if (std::any_of(choices.first.begin(), choices.first.end(), beyond) ||
      std::any_of(choices.second.begin(), choices.second.end(), beyond)) {
    throw std::invalid_argument("LZW index beyond the code size");
  }
  const std::size_t n = keys.size();
  const auto& first = choices.first;
  const auto& second = choices.second;
  Compressor lzw(min_code_size);
  lzw.start();

  // The strings that may start at pixel i, with index a and with index b, grown side by
  // side until one stops: the one that reaches further (a's when both stop together),
  // its matches and the first pixel they do not cover.
  struct Start {
    std::uint8_t index;
    Matches matches;
    std::size_t end;
  };
  const auto further = [&](std::size_t i, std::uint8_t a, std::uint8_t b) -> Start {
    Matches with_a;
    Matches with_b;
    with_a.add(a);
    with_b.add(b);
    for (std::size_t j = i + 1; j < n; ++j) {
      const std::uint8_t next_a = first[keys[j]];
      const std::uint8_t next_b = second[keys[j]];
      if (!grow(lzw, with_a, next_a, next_b)) {
        if (grow(lzw, with_b, next_a, next_b)) return {b, with_b, j + 1};
        return {a, with_a, j};
      }
      if (!grow(lzw, with_b, next_a, next_b)) return {a, with_a, j + 1};
    }
    return {a, with_a, n};
  };

  Matches matches;
  matches.add(first[keys[0]]);
  std::size_t i = 1;
  while (i < n) {
    const std::uint8_t a = first[keys[i]];
    const std::uint8_t b = second[keys[i]];
    if (grow(lzw, matches, a, b)) {
      ++i;
      continue;
    }
    // No string grows: the longest goes out, and the table learns it followed by the
    // index the next string starts with: of two, the one whose string reaches further,
    // which goes on from where it was grown to, unless the table started afresh.
    const unsigned longest = matches.codes[0];
    lzw.emit(longest);
    const Start start = b == a ? Start{a, {}, i + 1} : further(i, a, b);
    matches = {};
    matches.add(start.index);
    if (lzw.learn(longest, start.index) && b != a) {
      matches = start.matches;
      i = start.end;
    } else {
      ++i;
    }
  }
  return lzw.finish(matches.codes[0]);
}

}  // namespace sundotte
