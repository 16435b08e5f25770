// The help of /?, as the program prints it on the start-up text screen: each line's
// code page 437 bytes and attribute (0x82 is \u00e9).
#pragma once

#include <vector>

#include "support/printed_line.hpp"

namespace sundotte::test {

inline const std::vector<PrintedLine> help_lines{
    {"", 2, true},
    {"Carte compatible VGA requise.", 7, true},
    {"/?   --->Info sur Sundotte.EXE", 7, true},
    {"/X   --->Pas d'introduction (l'histoire)", 7, true},
    {"/S#  --->Type d'animation (jour, nuit, aube)...(#=1,2 ou 3)", 7, true},
    {"/T#  --->Vitesse du texte #=1 (lent) - 5 (vite), d\x82"
     "faut=2",
     7, true},
    {"/D#  --->Dur\x82"
     "e de la partie 'animation' en secondes",
     7, true},
    {"", 7, true},
    {"Couleurs personnalis\x82"
     "es du gazon!",
     5, true},
    {"/R#  --->Ton de rouge (0-8)", 4, true},
    {"/V#  ---> '  '  vert  (0-8)", 2, true},
    {"/B#  ---> '  '  bleu  (0-8)", 3, true},
    {"", 7, true},
    {"Ex: sundotte /s2/t1/d60      ---> La nuit, texte lent et l'animation dure 1 min.", 7, true},
    {"Ex: sundotte /r8/v2/b5       ---> Pour une pelouse mauve!", 7, true},
};

}  // namespace sundotte::test
