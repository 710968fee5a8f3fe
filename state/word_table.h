#pragma once
// The built-in word lists, grouped by first letter.
#include <array>
#include <string>

namespace tolimbo {

struct WordTable {
    std::array<std::string, 151> wordList;
    std::array<int, 27> wordStart{};
    std::array<int, 27> wordCount{};
};

}  // namespace tolimbo
