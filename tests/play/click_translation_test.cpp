/*
 * Checks that translateClick turns a pointer position into the key event it stands for, using a
 * zone table built by resetZones and the add*Zone calls, the player's Options (level, caseMode)
 * and PlayState (last key, last letter, current word). A click inside a zone gives that zone's
 * letter, key or digit; a click outside every zone falls back to a guess that depends on the
 * level. The second test shows that resetZones empties a filled table, so its old zones stop
 * answering.
 */
#include <gtest/gtest.h>

#include "play/click_translation.h"

namespace tolimbo {
namespace {

// A screen with the word "Go" drawn (letters G, O), the panel's "MENU" and "ABC"
// buttons, the digit 3 and a word's period.
ClickZoneTable screenZones() {
    ClickZoneTable zones;
    // Cleared first so the table holds only the eight zones added below; the same call is what
    // empties the full table in the second test.
    resetZones(zones);
    // Arguments after the table are the code, then x1, x2, y1, y2, bounds included (the "MENU far
    // corner" case clicks exactly at 265, 128); letter codes count from 0 for A, so 6 is G and 14
    // is O.
    addLetterZone(zones, 6, 100, 130, 150, 199);   // G
    addLetterZone(zones, 14, 131, 160, 150, 199);  // O
    // Key code 27 comes back as the ordinary Esc character, while codes 2 to 4 come back as the
    // extended keys 66 to 68, the same mapping the panel test in the play loop tests computes.
    addKeyZone(zones, 27, 229, 265, 118, 128);     // MENU
    addKeyZone(zones, 2, 285, 321, 118, 128);      // ABC
    addKeyZone(zones, 3, 229, 265, 134, 144);      // abc
    addKeyZone(zones, 4, 285, 321, 134, 144);      // 123
    addDigitZone(zones, 3, 10, 20, 10, 20);        // 3
    // Letter code 29 comes back as ordinary key 157 in the case table below.
    addLetterZone(zones, 29, 40, 50, 10, 20);      // period
    return zones;
}

// One row of the table: where the click lands, the options and play state to set, and the event
// expected; lastKeyCode and lastLetterCode differ when the last key was not a letter, as in the
// digit-7 row.
struct ClickCase {
    const char* what;
    int x, y;
    int level, caseMode;
    int lastKeyCode, lastLetterCode;
    const char* currentWord;
    int kind, code;
};

TEST(TranslateClickTest, ClicksBecomeTheKeysTheyStandFor) {
    // The case of a zone's letter follows caseMode and level (caseMode 1 gives 'g', level 3 with
    // caseMode 2 gives 'o'); at level 1 outside every zone the letter after the last one is given,
    // wrapping Z to A, taken from lastLetterCode even when the last key was the digit 7.
    const ClickCase cases[] = {
        {"letter of the word, upper case", 105, 160, 2, 0, 'g', 'g', "Go", kOrdinaryKey, 'G'},
        {"second letter of the word", 140, 160, 2, 0, 0, 0, "Go", kOrdinaryKey, 'O'},
        {"letter in lower case when both cases", 105, 160, 2, 1, 0, 0, "Go", kOrdinaryKey, 'g'},
        {"letter in lower case only", 140, 160, 3, 2, 0, 0, "Go", kOrdinaryKey, 'o'},
        {"MENU is Esc", 229, 118, 2, 0, 0, 0, "", kOrdinaryKey, 27},
        {"MENU far corner", 265, 128, 2, 0, 0, 0, "", kOrdinaryKey, 27},
        {"ABC is F8", 300, 120, 1, 0, 0, 0, "", kExtendedKey, 66},
        {"abc is F9", 240, 140, 1, 0, 0, 0, "", kExtendedKey, 67},
        {"123 is F10", 300, 140, 1, 0, 0, 0, "", kExtendedKey, 68},
        {"digit", 15, 15, 4, 0, 0, 0, "", kOrdinaryKey, '3'},
        {"period of a word", 45, 15, 2, 0, 0, 0, "", kOrdinaryKey, 157},
        // Away from every zone, level 1: the next letter in the case of the last one.
        {"level 1 after C", 5, 100, 1, 0, 'C', 'C', "", kOrdinaryKey, 'D'},
        {"level 1 after Z", 5, 100, 1, 0, 'Z', 'Z', "", kOrdinaryKey, 'A'},
        {"level 1 after a", 5, 100, 1, 1, 'a', 'a', "", kOrdinaryKey, 'b'},
        {"level 1 after z", 5, 100, 1, 2, 'z', 'z', "", kOrdinaryKey, 'a'},
        {"level 1 before any letter", 5, 100, 1, 0, 0, 0, "ANN", kOrdinaryKey, 'A'},
        {"level 1 after a digit, last letter q", 5, 100, 1, 0, '7', 'q', "", kOrdinaryKey, 'r'},
        // Levels 2-5: the last key again, or the first letter of the word shown.
        {"level 3 repeats the last key", 5, 100, 3, 0, 'm', 'm', "moon", kOrdinaryKey, 'm'},
        {"level 2 before any key: name's initial", 5, 100, 2, 0, 0, 0, "Ann", kOrdinaryKey, 'A'},
        {"level 2 one-letter word: nothing", 5, 100, 2, 0, 0, 0, "A", kOrdinaryKey, 0},
    };
    ClickZoneTable zones = screenZones();
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh Options and PlayState for each row, so only the fields set here differ from their
        // defaults and nothing carries over from the row before.
        Options options;
        options.level = c.level;
        options.caseMode = c.caseMode;
        PlayState play;
        play.lastKeyCode = c.lastKeyCode;
        play.lastLetterCode = c.lastLetterCode;
        play.currentWord = c.currentWord;
        InputEvent e = translateClick(zones, c.x, c.y, options, play);
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.code, c.code);
    }
}

// After resetZones the G zone at (105, 160) no longer answers, so the click takes the level-2
// fallback and repeats the last key 'k'.
TEST(TranslateClickTest, ZonesOfAClearedScreenAreGone) {
    ClickZoneTable zones = screenZones();
    resetZones(zones);
    Options options;
    options.level = 2;
    PlayState play;
    play.lastKeyCode = 'k';
    EXPECT_EQ(translateClick(zones, 105, 160, options, play).code, 'k');
}

}  // namespace
}  // namespace tolimbo
