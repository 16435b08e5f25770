// The page's side of each call is in page.js, on the object window.sundotte.
#include "host/browser/page_bridge.hpp"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace sundotte {

namespace {

// clang-format off
EM_JS(char*, js_page_query, (), {
  const query = location.search.substring(1);
  const size = lengthBytesUTF8(query) + 1;
  const text = _malloc(size);
  stringToUTF8(query, text, size);
  return text;
});

EM_JS(void, js_put_picture, (const std::uint8_t* rgba, int width, int height), {
  sundotte.putPicture(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});

EM_JS(int, js_next_key, (), {
  const key = sundotte.keys.shift();
  return key === undefined ? -1 : key;
});

EM_ASYNC_JS(void, js_sleep, (double ms), {
  await sundotte.sleep(ms);
});

EM_JS(void, js_trace, (const char* text, int size), {
  sundotte.addTrace(UTF8ToString(text, size));
});

EM_JS(void, js_limit_trace, (double lines), {
  sundotte.limitTrace(lines);
});

EM_JS(void, js_print, (const char* text, int size, int attribute, int line_break), {
  sundotte.print(UTF8ToString(text, size), attribute, line_break !== 0);
});

EM_JS(void, js_subtitle, (double tick, const char* french, int french_size, const char* english,
                          int english_size), {
  sundotte.subtitle(tick, UTF8ToString(french, french_size), UTF8ToString(english, english_size));
});

EM_JS(void, js_clear_subtitles, (), {
  sundotte.clearSubtitles();
});

EM_JS(void, js_show_subtitles, (), {
  sundotte.showSubtitles(true);
});

EM_JS(void, js_paced, (double pace), {
  sundotte.paced(pace);
});

EM_JS(void, js_animation_begins, (), {
  sundotte.paced(null);
});

EM_JS(void, js_note, (const char* text, int size), {
  sundotte.note(UTF8ToString(text, size));
});

EM_JS(void, js_tick_ended, (double tick), {
  if (typeof sundotte.ontick === "function") sundotte.ontick(tick);
});

EM_JS(void, js_ended, (int status, const char* text, int size), {
  sundotte.end(status, UTF8ToString(text, size));
});
// clang-format on

int size_of(std::string_view text) {
  return static_cast<int>(text.size());
}

// The bits of a key in the page's queue: usage, then one bit a modifier.
constexpr int mods_shift = 16;
constexpr int shift_bit = 1 << 0;
constexpr int ctrl_bit = 1 << 1;
constexpr int alt_bit = 1 << 2;
constexpr int caps_lock_bit = 1 << 3;
constexpr int num_lock_bit = 1 << 4;

}  // namespace

std::string page_query() {
  const std::unique_ptr<char, decltype(&std::free)> text(js_page_query(), &std::free);
  return text.get();
}

void put_canvas_picture(std::span<const std::uint8_t> rgba, int width, int height) {
  js_put_picture(rgba.data(), width, height);
}

std::optional<PageKey> next_page_key() {
  const int key = js_next_key();
  if (key < 0) return std::nullopt;
  const int mods = key >> mods_shift;
  return PageKey{static_cast<std::uint16_t>(key & 0xFFFF),
                 {(mods & shift_bit) != 0, (mods & ctrl_bit) != 0, (mods & alt_bit) != 0,
                  (mods & caps_lock_bit) != 0, (mods & num_lock_bit) != 0}};
}

void sleep_in_page(double ms) {
  js_sleep(ms);
}

void add_page_trace(std::string_view lines) {
  js_trace(lines.data(), size_of(lines));
}

void limit_page_trace(std::uint32_t lines) {
  js_limit_trace(lines);
}

void print_in_page(std::string_view utf8, std::uint8_t attribute, bool line_break) {
  js_print(utf8.data(), size_of(utf8), attribute, line_break ? 1 : 0);
}

void add_page_subtitle(std::uint32_t tick, std::string_view french, std::string_view english) {
  js_subtitle(tick, french.data(), size_of(french), english.data(), size_of(english));
}

void clear_page_subtitles() {
  js_clear_subtitles();
}

void show_page_subtitles() {
  js_show_subtitles();
}

void say_page_paced(double pace) {
  js_paced(pace);
}

void page_animation_begins() {
  js_animation_begins();
}

void add_page_note(std::string_view text) {
  js_note(text.data(), size_of(text));
}

void page_tick_ended(std::uint32_t tick) {
  js_tick_ended(tick);
}

void page_ended(int status, std::string_view message) {
  js_ended(status, message.data(), size_of(message));
}

}  // namespace sundotte
