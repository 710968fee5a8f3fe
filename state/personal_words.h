#pragma once
// The child's own entries, kept in personal.kbx.
#include <array>
#include <string>

namespace tolimbo {

struct PersonalEntries {
    std::array<std::string, 22> personalWords;  // entries 1-22 at indexes 0-21
    std::string childState;                     // entry 23
    std::string birthMonth;                     // entry 24
    std::string birthDate;                      // entry 25
    // Character i: upper-cased first letter of entry i + 1, or a blank where the
    // entry is empty or is no word (entries 11, 12, 14, 19).
    std::string personalInitials;
};

}  // namespace tolimbo
