#pragma once
// The built-in word lists and the table built from them at start-up.
#include <array>
#include <string_view>

#include "state/word_table.h"

namespace tolimbo {

constexpr int kLetterX = 23;

// x has no list of its own: at the word levels it offers these, its x underlined.
constexpr std::array<std::string_view, 4> kXWords = {"box", "axe", "exit", "six"};

// Reads the lists in order into wordList and notes, per letter, where its words
// start and how many there are. The lists must be grouped by first letter.
void buildWordTable(WordTable& table);

}  // namespace tolimbo
