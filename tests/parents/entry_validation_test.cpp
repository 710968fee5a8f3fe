#include <gtest/gtest.h>

#include "parents/entry_validation.h"

namespace tolimbo {
namespace {

// The advance widths of the big letters (A-Z, blank, hyphen, apostrophe, period).
constexpr std::array<int, 30> kUpper = {40, 35, 37, 41, 38, 38, 38, 37, 18, 35, 33, 37, 40, 37, 40,
                                        35, 40, 35, 36, 37, 40, 39, 46, 40, 40, 37, 25, 32, 22, 22};
constexpr std::array<int, 30> kLower = {29, 29, 27, 29, 28, 28, 29, 23, 12, 28, 24, 12, 35, 24, 28,
                                        29, 29, 23, 30, 26, 28, 24, 34, 25, 24, 30, 25, 32, 22, 22};

TEST(EntryValidation, ErrorsByEntryAndText) {
    struct Case { int n; const char* text; int error; char offending; const char* kept; };
    const Case cases[] = {
        {23, "Massachusetts", 3, 0, "Massachusetts"},   // 376 pixels wide
        {23, "Pennsylvania", 0, 0, "Pennsylvania"},     // 295
        {1, "WWWWWWW", 3, 0, "WWWWWWW"},                // 322
        {1, "WWWWWW", 0, 0, "WWWWWW"},                  // 276
        {1, "WWWWWWI", 0, 0, "WWWWWWI"},                // 294
        {1, "WWWWWWAB", 3, 0, "WWWWWWAB"},              // 351
        {11, "m", 0, 0, "M"},                           // sex entries are upper-cased, one letter allowed
        {14, "female", 0, 0, "FEMALE"},
        {13, "m", 4, 0, "m"},                           // one-letter words are refused elsewhere
        {1, "7up", 1, 0, "7up"},
        {1, "Ann7", 2, '7', "Ann7"},
        {1, "Jo!", 2, '!', "Jo!"},
        {1, "7", 1, 0, "7"},                            // one letter, then not a letter first: error 1 wins
        {1, "-Ann", 1, 0, "-Ann"},
        {1, "Mary-Jo", 0, 0, "Mary-Jo"},
        {3, "O'Neil Jr.", 0, 0, "O'Neil Jr."},
        {1, "Mary-Jo O'Neil", 3, 0, "Mary-Jo O'Neil"},  // 403
        {1, "", 0, 0, ""},                              // an empty answer clears the entry
        {12, "5", 0, 0, "5"},
        {12, "five", 5, 0, "five"},
        {12, "0", 5, 0, "0"},
        {19, "555-1234", 0, 0, "555-1234"},
        {25, "12/05/2019", 0, 0, "12/05/2019"},         // a date starts with a number
        {25, "May 12", 5, 0, "May 12"},
    };
    for (const Case& c : cases) {
        EntryCheck check = validateEntry(c.n, c.text, kUpper, kLower);
        EXPECT_EQ(check.error, c.error) << c.n << " " << c.text;
        EXPECT_EQ(check.offending, c.offending) << c.text;
        EXPECT_EQ(check.text, c.kept) << c.text;
    }
}

TEST(EntryValidation, WidthOf319FitsAnd320DoesNotAndABlankTakesTheCaseBeforeIt) {
    // Six W (276) and I (18), then a blank after an upper-case letter (25): 319.
    EXPECT_EQ(validateEntry(1, "WWWWWWI ", kUpper, kLower).error, 0);
    // The same with a lower-case t (26): 320.
    EXPECT_EQ(validateEntry(1, "WWWWWWIt", kUpper, kLower).error, 3);
}

TEST(EntryValidation, MessagesAsThePersonReadsThem) {
    EntryCheck c;
    const std::pair<int, const char*> messages[] = {
        {1, "ERROR: FIRST LETTER MUST BE A CHARACTER!!!"},
        {2, "ERROR: ILLEGAL CHARACTER 7 USED!!!"},
        {3, "ERROR: WORD IS TOO LONG!!!! "},
        {4, "ERROR: ONE LETTER WORDS NOT ALLOWED!!!"},
        {5, "ERROR: ENTER NUMBERS ONLY!!!"},
    };
    for (auto [error, text] : messages) {
        c.error = error;
        c.offending = '7';
        EXPECT_EQ(entryErrorMessage(c), text);
    }
}

TEST(EntryValidation, NumericValueReadsTheLeadingNumber) {
    const std::pair<const char*, double> cases[] = {
        {"12", 12}, {"  7abc", 7}, {"-3", -3}, {"2.5", 2.5}, {"q", 0}, {"", 0}, {"12/05/2019", 12}, {".5x", 0.5},
    };
    for (auto [text, value] : cases) EXPECT_DOUBLE_EQ(numericValue(text), value) << text;
}

}  // namespace
}  // namespace tolimbo
