// The help of the /? option, in code page 437 (0x82 is é, 0x88 is ê).
#include "frame/show_help.hpp"

#include <array>
#include <string_view>

namespace sundotte {

namespace {

struct HelpLine {
  i16 attribute;
  std::string_view text;
};

constexpr i16 grey = 7;

constexpr std::array<HelpLine, 15> help_lines{{
    {2, ""},
    {grey, "Carte compatible VGA requise."},
    {grey, "/?   --->Info sur Sundotte.EXE"},
    {grey, "/X   --->Pas d'introduction (l'histoire)"},
    {grey, "/S#  --->Type d'animation (jour, nuit, aube)...(#=1,2 ou 3)"},
    {grey,
     "/T#  --->Vitesse du texte #=1 (lent) - 5 (vite), d\x82"
     "faut=2"},
    {grey,
     "/D#  --->Dur\x82"
     "e de la partie 'animation' en secondes"},
    {grey, ""},
    {5,
     "Couleurs personnalis\x82"
     "es du gazon!"},
    {4, "/R#  --->Ton de rouge (0-8)"},
    {2, "/V#  ---> '  '  vert  (0-8)"},
    {3, "/B#  ---> '  '  bleu  (0-8)"},
    {grey, ""},
    {grey, "Ex: sundotte /s2/t1/d60      ---> La nuit, texte lent et l'animation dure 1 min."},
    {grey, "Ex: sundotte /r8/v2/b5       ---> Pour une pelouse mauve!"},
}};

}  // namespace

void show_help(Show& show) {
  Machine& machine = show.machine;
  machine.clear_page();
  for (const HelpLine& line : help_lines) {
    machine.set_text_color(line.attribute);
    machine.print_line(line.text);
  }
  machine.help_shown();
  machine.end_program();
}

}  // namespace sundotte
