// What a host in real time shows the picture on and takes the keys from: the window, the
// page's canvas. The real-time host does the rest, the same for both: the clock, the
// waits, which picture is shown when.
#pragma once

#include <chrono>
#include <string>

#include "display/keyboard.hpp"
#include "display/picture.hpp"

namespace sundotte {

class Screen {
 public:
  virtual ~Screen() = default;

  // Shows `picture`, which stays as it is until the next present: the screen may draw
  // it again from there (a window exposed or resized).
  virtual void present(const ShownPicture& picture) = 0;

  // Takes the key-downs that have come into `keys`, without waiting. Without keys (the
  // run is over) they are dropped.
  virtual void take_keys(Keyboard* keys) = 0;

  // Sleeps until `until` at most: a key-down, or anything else the screen must answer,
  // may end the sleep sooner; keys are taken as take_keys takes them. A moment already
  // past only gives the screen its turn (the page lets the browser paint).
  virtual void sleep_until(std::chrono::steady_clock::time_point until, Keyboard* keys) = 0;

  // Whether the user closed the screen: the run ends at once.
  virtual bool closed() const = 0;

  // What draws the picture ("opengl", "software", "canvas"), for the run's statistics.
  virtual std::string renderer_name() const = 0;
};

}  // namespace sundotte
