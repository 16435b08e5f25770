// How a fade works out a colour from its running level v: each component is one of
// v, 60 - v, 0 or 60. Level 60 is the full brightness of every fade.
#pragma once

#include "display/types.hpp"

namespace sundotte {

inline constexpr i16 full_level = 60;

enum class Component { level, rest, zero, full };  // v, 60 - v, 0, 60

constexpr i16 component_value(Component form, i16 v) {
  switch (form) {
    case Component::level:
      return v;
    case Component::rest:
      return static_cast<i16>(full_level - v);
    case Component::zero:
      return 0;
    case Component::full:
      return full_level;
  }
  return 0;
}

struct ColourForm {
  Component red;
  Component green;
  Component blue;
};

// One palette write of a fade step: the DAC entry and its colour's form.
struct FadeWrite {
  i16 entry;
  ColourForm colour;
};

inline constexpr ColourForm grey_level{Component::level, Component::level, Component::level};
inline constexpr ColourForm grey_rest{Component::rest, Component::rest, Component::rest};

}  // namespace sundotte
