/*
 * Checks the picture table against the word lists it serves. Each of the 26 letter lists must hold
 * the same words, in the same order, as that letter's slice of the built word table; the x list is
 * the exception and follows kXWords instead. Further tests fix which words share a routine, which
 * carry a number mode, how many distinct pictures there are, and which personal entries have a
 * picture of their own rather than the word-again routine.
 */
#include <gtest/gtest.h>

#include <set>

#include "pictures/picture_dispatch.h"
#include "play/word_lists.h"

namespace tolimbo {
namespace {

TEST(PictureTableTest, FollowsTheWordListsWithTheXWords) {
    WordTable words;
    buildWordTable(words);
    std::size_t total = 0;
    for (int letter = 0; letter < 26; ++letter) {
        // pictureTable holds one span per letter, a at index 0 through z at index 25.
        std::span<const PictureEntry> list = pictureTable[static_cast<std::size_t>(letter)];
        total += list.size();
        if (letter == kLetterX) {
            ASSERT_EQ(list.size(), kXWords.size());
            for (std::size_t k = 0; k < list.size(); ++k) EXPECT_EQ(list[k].word, kXWords[k]);
            continue;
        }
        // The word table keeps all words in one flat wordList; a letter's words start at
        // wordStart[letter] and run for wordCount[letter] entries.
        ASSERT_EQ(static_cast<int>(list.size()), words.wordCount[static_cast<std::size_t>(letter)]) << letter;
        for (std::size_t k = 0; k < list.size(); ++k)
            EXPECT_EQ(list[k].word, words.wordList[static_cast<std::size_t>(words.wordStart[static_cast<std::size_t>(letter)]) + k]);
    }
    EXPECT_EQ(total, 153u);
}

TEST(PictureTableTest, SharedAndDistinctPictures) {
    // Takes a letter and a 1-based position, so entry('w', 2) is pictureTable[22][1].
    auto entry = [](char letter, int index) -> const PictureEntry& {
        return pictureTable[static_cast<std::size_t>(letter - 'a')][static_cast<std::size_t>(index - 1)];
    };
    EXPECT_EQ(entry('w', 2).name, "picWalk");
    EXPECT_EQ(entry('w', 6).name, "picDontWalk");
    EXPECT_EQ(entry('p', 10).name, entry('a', 2).name);  // plane and airplane
    EXPECT_EQ(entry('x', 1).name, entry('b', 8).name);   // box
    EXPECT_EQ(entry('x', 2).name, entry('a', 4).name);   // axe
    EXPECT_EQ(entry('x', 3).name, entry('e', 2).name);   // exit
    EXPECT_EQ(entry('x', 4).numberMode, 6);
    EXPECT_EQ(entry('n', 5).numberMode, 11);  // numbers
    EXPECT_EQ(entry('t', 9).numberMode, 10);  // ten
    EXPECT_EQ(entry('z', 3).numberMode, 0);   // zero
    EXPECT_EQ(entry('p', 9).routine, &picWordAgain);  // please

    std::set<std::string_view> distinct;
    // A numberMode of 0 or more marks a number word; zero itself has mode 0, so the count tests >=
    // 0.
    int numberWords = 0;
    for (const auto& list : pictureTable)
        for (const PictureEntry& e : list) {
            distinct.insert(e.name);
            if (e.numberMode >= 0) ++numberWords;
        }
    EXPECT_EQ(distinct.size(), 131u);  // the twelve number words share one
    EXPECT_EQ(numberWords, 13);        // six twice, under s and x
}

// Entry 21 and the family entries have pictures of their own; every other entry listed here
// redraws the word through picWordAgain.
TEST(PersonalPictureMapTest, FamilyEntriesHavePicturesOthersTheWordAgain) {
    EXPECT_EQ(personalPictureMap(4).name, "picMom");
    EXPECT_EQ(personalPictureMap(7).name, "picBoy");
    EXPECT_EQ(personalPictureMap(21).name, "picCat");
    for (int entry : {1, 2, 3, 11, 12, 14, 15, 19, 22}) EXPECT_EQ(personalPictureMap(entry).routine, &picWordAgain);
}

}  // namespace
}  // namespace tolimbo
