// The draw-string language: pen commands interpreted on the active page.
#pragma once

#include <string_view>
#include <vector>

#include "display/display_state.hpp"

namespace sundotte {

// Reads the text a command at a time and does each as soon as it is read: a malformed
// text ends the run after the commands before it have drawn.
void draw_string(DisplayState& display, std::string_view text);

// One command of a draw string, read and checked: its capital letter and numbers. A
// letter move carries its offsets, TA its angle as 0 to 360.
struct DrawStep {
  char letter = 0;
  int first = 0;
  int second = 0;
  bool signed_first = false;  // M: the first number was written with a sign
};

// A draw string read once, for a string drawn again and again: drawing it does what
// drawing the text does. A malformed text ends the run here, before anything is drawn.
class DrawSteps {
 public:
  explicit DrawSteps(std::string_view text);
  const std::vector<DrawStep>& steps() const { return steps_; }

 private:
  std::vector<DrawStep> steps_;
};

void draw_string(DisplayState& display, const DrawSteps& steps);

}  // namespace sundotte
