/*
 * Finds the word the typed line spells, among the list words of its first letter or the personal
 * entries. A match is recorded in play state for the spelling loop's picture code.
 */
#include "play/spelling_match.h"

#include <cctype>

namespace tolimbo {

namespace {

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Same length, and equal from character `from` on, letters in either case.
bool sameFrom(const std::string& a, const std::string& b, std::size_t from) {
    // Different lengths never match, so a typed prefix of a longer word is not taken for it.
    if (a.size() != b.size()) return false;
    for (std::size_t i = from; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

}  // namespace

bool matchTypedWord(Program& program) {
    const WordTable& table = program.words;
    const std::string& typed = program.spelling.typedWord;
    const auto letter = static_cast<std::size_t>(program.spelling.firstTypedLetter);
    // Word i of a letter sits at slot wordStart + i - 1: with wordStart 40, word 3 is slot 42.
    for (int i = 1; i <= table.wordCount[letter]; ++i) {
        const std::string& word = table.wordList[static_cast<std::size_t>(table.wordStart[letter] + i - 1)];
        if (sameFrom(word, typed, 1)) {
            program.play.wordIndex = i;
            program.play.currentWord = word;
            return true;
        }
    }
    return false;
}

bool matchPersonalWords(Program& program) {
    const std::string& typed = program.spelling.typedWord;
    const auto& entries = program.personal.personalWords;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The typed line keeps its letters in lower case already.
        if (!entries[i].empty() && sameFrom(entries[i], typed, 0)) {
            // The cursor is 1-based: a match at index 0 sets it to 1.
            program.play.personalCursor = static_cast<int>(i) + 1;
            program.play.currentWord = entries[i];
            return true;
        }
    }
    return false;
}

}  // namespace tolimbo
