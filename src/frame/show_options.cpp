#include "frame/show_options.hpp"

#include <array>

namespace sundotte {

namespace {

constexpr i16 grey = 7;

constexpr std::array<ShowOption, 8> options{{
    {"/?", "Info sur Sundotte.EXE", "about Sundotte.EXE: this help, and the program ends", grey},
    {"/X", "Pas d'introduction (l'histoire)",
     "no introduction (the tale): the story is skipped and the text fades at its fastest", grey},
    {"/S#", "Type d'animation (jour, nuit, aube)...(#=1,2 ou 3)",
     "kind of animation (day, night, dawn), # = 1, 2 or 3; without it the time of day chooses",
     grey},
    {"/T#",
     "Vitesse du texte #=1 (lent) - 5 (vite), d\x82"
     "faut=2",
     "speed of the text, # = 1 (slow) to 5 (fast), 2 by default", grey},
    {"/D#",
     "Dur\x82"
     "e de la partie 'animation' en secondes",
     "length of the animation in seconds; without it the animation runs until a key is pressed",
     grey},
    {"/R#", "Ton de rouge (0-8)",
     "red level of the lawn colours, 1 (faintest) to 8, 0 taken as 1; without it, or out of range, "
     "the scene's own",
     4},
    {"/V#", " '  '  vert  (0-8)", "the same for green", 2},
    {"/B#", " '  '  bleu  (0-8)", "the same for blue", 3},
}};

constexpr std::array<ShowExample, 2> examples{{
    {"sundotte /s2/t1/d60", "La nuit, texte lent et l'animation dure 1 min.",
     "night, slow text, and the animation lasts one minute"},
    {"sundotte /r8/v2/b5", "Pour une pelouse mauve!", "for a mauve lawn!"},
}};

// The help screen's columns: the arrow after the option, the example's arrow.
constexpr std::size_t option_width = 5;
constexpr std::size_t example_width = 25;

std::string padded(std::string_view text, std::size_t width) {
  std::string line(text);
  if (line.size() < width) line.append(width - line.size(), ' ');
  return line;
}

}  // namespace

std::span<const ShowOption> show_option_table() {
  return options;
}

std::span<const ShowExample> show_example_table() {
  return examples;
}

std::string help_line(const ShowOption& option) {
  return padded(option.name, option_width) + "--->" + std::string(option.french);
}

std::string help_line(const ShowExample& example) {
  return "Ex: " + padded(example.command, example_width) + "---> " + std::string(example.french);
}

}  // namespace sundotte
