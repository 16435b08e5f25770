// The keyboard buffer and the count of key-downs, which ends a running pause.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace sundotte {

class Keyboard {
 public:
  // A key-down with a character (code != 0), or without one (code 0 and its scan code).
  void key_down_with_code(std::uint8_t code, std::uint8_t scan = 0) {
    ++key_downs_;
    if (code != 0) {
      buffer_.push_back(std::string(1, static_cast<char>(code)));
    } else {
      buffer_.push_back(std::string{'\0', static_cast<char>(scan)});
    }
  }
  // A key-down that puts nothing in the buffer (Shift, Ctrl, Alt alone).
  void key_down_unbuffered() { ++key_downs_; }

  // The oldest waiting key, taken out of the buffer; the empty text when none waits.
  std::string take() {
    if (buffer_.empty()) return {};
    std::string key = std::move(buffer_.front());
    buffer_.pop_front();
    ++keys_taken_;
    return key;
  }
  bool empty() const { return buffer_.empty(); }
  std::uint64_t key_downs() const { return key_downs_; }
  // Keys taken out of the buffer: every one the show takes ends it.
  std::uint64_t keys_taken() const { return keys_taken_; }

 private:
  std::deque<std::string> buffer_;
  std::uint64_t key_downs_ = 0;
  std::uint64_t keys_taken_ = 0;
};

}  // namespace sundotte
