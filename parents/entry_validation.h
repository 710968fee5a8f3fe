#pragma once
// Checks a personal entry typed in the editor before it is kept.
#include <array>
#include <string>
#include <string_view>

namespace tolimbo {

struct EntryCheck {
    int error = 0;        // 0 passes; 1-5 as entryErrorMessage words them
    char offending = 0;   // the character of error 2
    std::string text;     // the text to keep (entries 11 and 14 upper-cased)
};

// Entries 12, 19 and 25 must start with a number; the others must start with
// a letter, hold only letters, blanks, hyphens, apostrophes and periods, not
// be one letter (except 11 and 14), and fit across the screen in big letters.
EntryCheck validateEntry(int n, std::string_view text, const std::array<int, 30>& upperWidths,
                         const std::array<int, 30>& lowerWidths);

std::string entryErrorMessage(const EntryCheck& check);

// The number a text starts with (blanks skipped, sign, digits, fraction); 0
// when it starts with none.
double numericValue(std::string_view text);

}  // namespace tolimbo
