/*
 * Checks the word table buildWordTable fills: the words stand one after another in wordList,
 * grouped by initial letter, and each letter's group is found through its wordStart index and
 * wordCount. The tests read groups through those two arrays, so a group's words run from start to
 * start plus count less one.
 */
#include <gtest/gtest.h>

#include "play/word_lists.h"

namespace tolimbo {
namespace {

TEST(WordTableTest, ListsAreGroupedByLetterWithXEmpty) {
    WordTable table;
    buildWordTable(table);
    EXPECT_EQ(table.wordList[0], "apple");
    EXPECT_EQ(table.wordList[148], "zero");
    EXPECT_EQ(table.wordList[149], "zzzz");
    EXPECT_EQ(table.wordStart[0], 0);
    EXPECT_EQ(table.wordCount[kLetterX], 0);
    // letter: first word, count, last word
    struct Case { int letter; const char* first; int count; const char* last; };
    const Case cases[] = {
        {0, "apple", 6, "angles"},   {1, "ball", 9, "brother"}, {2, "car", 11, "circles"},
        {8, "in", 3, "igloo"},       {18, "stop", 13, "seven"}, {19, "train", 10, "thank you"},
        {22, "water", 6, "walk"},    {24, "yo-yo", 4, "you"},   {25, "zebra", 3, "zero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        int start = table.wordStart[static_cast<std::size_t>(c.letter)];
        int count = table.wordCount[static_cast<std::size_t>(c.letter)];
        EXPECT_EQ(table.wordList[static_cast<std::size_t>(start)], c.first);
        EXPECT_EQ(count, c.count);
        // A group's last word is at start + count - 1: for letter 0, start 0 and count 6 put
        // "angles" at index 5.
        EXPECT_EQ(table.wordList[static_cast<std::size_t>(start + count - 1)], c.last);
    }
    int total = 0;
    for (int n : table.wordCount) total += n;
    // The 149 counted words fill indices 0 to 148, so the "zzzz" entry at 149 belongs to no
    // letter's group.
    EXPECT_EQ(total, 149);
}

TEST(WordTableTest, BlanksInsideAnItemAreKept) {
    WordTable table;
    buildWordTable(table);
    // Start + 1 is the group's second word, so "ice cream" and "years old" come through building
    // with their inner blank.
    EXPECT_EQ(table.wordList[static_cast<std::size_t>(table.wordStart[8] + 1)], "ice cream");
    EXPECT_EQ(table.wordList[static_cast<std::size_t>(table.wordStart[24] + 1)], "years old");
}

}  // namespace
}  // namespace tolimbo
