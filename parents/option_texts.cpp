/*
 * Maps option values to the fixed sentences that the status screen and help pages print. Each
 * accessor indexes a constant table through pick, which returns an empty view for an index outside
 * the table. The views point to string literals, so they stay valid for the whole run.
 */
#include "parents/option_texts.h"

#include <array>

namespace tolimbo {

namespace {

constexpr std::array<std::string_view, 6> kLevels = {
    "Learning the alphabet, letters only.",
    "One word per letter plus your child's own words.",
    "Three words per letter plus your child's own words.",
    "Five words per letter plus your child's own words.",
    "All available words.",
    "Child types letters.  When a word is typed a picture appears.",
};
// The order follows caseMode: 0 is upper case only, 1 is both and 2 is lower case only, as the U,
// B and L keys of help page 2 set them.
constexpr std::array<std::string_view, 3> kCases = {
    "Upper case letters only.",
    "Both upper case and lower case letters. ",
    "Lower case letters only.",
};
constexpr std::array<std::string_view, 2> kPictures = {
    "No pictures with words.  Hit / to make a picture appear.",
    "Pictures with words.",
};
constexpr std::array<std::string_view, 2> kFingerSpell = {
    "Finger Spell OFF (Levels 1 and 6)",
    "Finger Spell ON (Levels 1 and 6)",
};
constexpr std::array<std::string_view, 2> kSongs = {
    "The band is asleep",
    "Songs with numbers, alphabet, birthday, etc.",
};

// Loading keeps every field in range; a value outside it shows no text rather than another's.
template <std::size_t N>
std::string_view pick(const std::array<std::string_view, N>& texts, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? texts[static_cast<std::size_t>(index)] : "";
}

}  // namespace

// Levels are 1-6 while the table starts at 0: level 3 gives index 2, "Three words per letter...",
// and level 0 or 7 gives an empty text.
std::string_view levelText(int level) { return pick(kLevels, level - 1); }
std::string_view caseText(int caseMode) { return pick(kCases, caseMode); }
std::string_view picturesText(int picturesOn) { return pick(kPictures, picturesOn); }
std::string_view fingerSpellText(int fingerSpellOn) { return pick(kFingerSpell, fingerSpellOn); }
std::string_view songsText(int songsOn) { return pick(kSongs, songsOn); }

}  // namespace tolimbo
