/*
 * Pairs each French text of the credits and the tale with its English in one constant table, in
 * the order the show prints them. tale_in_english hands out the whole table as a view, and
 * english_of searches it by the French text.
 */
#include "intro/tale_in_english.hpp"

#include <algorithm>
#include <array>

namespace sundotte {

namespace {

// Code page 437: 0x82 é, 0x8A è, 0x88 ê, 0x85 à. "Passer la tondeuse" is to mow the
// lawn: the sundotte is pushed as a lawnmower is.
constexpr std::array<TaleLine, 19> lines{{
    {"Programm\x82 par:", "Programmed by:"},
    {"Atelier Brumal", "Atelier Brumal"},
    {"Juin 95", "June 95"},
    {"...On ne connaissait pas son nom,", "...No one knew his name,"},
    {"Il devait avoir entre 16 et 18 ans,", "He must have been between 16 and 18,"},
    {"Il \x82tait quelqu'un de bien", "He was a good person"},
    {"On ne pouvait rien lui reprocher...", "No one could blame him for anything..."},
    {"...\x85 part une seule chose", "...except for one thing"},
    {"qu'il avait en horreur...", "that he loathed..."},
    {"...Il ne voulait pas passer la sundotte.", "...He would not push the sundotte."},
    {"Il disparut un jour d'\x82t\x82, ", "He vanished one summer day,"},
    {"Nul ne le revit...", "No one saw him again..."},
    {"Mais on raconte depuis", "But ever since, they say"},
    {"que pour se racheter,", "that to redeem himself,"},
    {"...il devra, \x85 tout jamais,", "...he must, for ever and ever,"},
    {"...Passer la sundotte.", "...Push the sundotte."},
    {"Si vous entendez, le soir, tr\x8As tard... ", "If you hear, in the evening, very late..."},
    {"le bruit d'une sundotte, lointaine...", "the sound of a sundotte, far away..."},
    {"C'est peut-\x88tre...", "Perhaps it is..."},
}};

}  // namespace

std::span<const TaleLine> tale_in_english() {
  // The view stays valid for the whole run, since the table has static storage.
  return lines;
}

std::optional<std::string_view> english_of(std::string_view french) {
  // The match is byte for byte, in code page 437 and with trailing blanks: "Nul ne le revit"
  // without its three dots finds nothing. A text changed in tell_story.cpp must change in the
  // table too, or its English is no longer found.
  const auto* line = std::find_if(lines.begin(), lines.end(),
                                  [&](const TaleLine& entry) { return entry.french == french; });
  if (line == lines.end()) return std::nullopt;
  return line->english;
}

}  // namespace sundotte
