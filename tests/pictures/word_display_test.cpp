#include "pictures/word_display.h"
#include "state/program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/draw_string.h"
#include "media/glyphs.h"
#include "platform/headless/headless_host.h"

namespace tolimbo {
namespace {

class WordDisplayTest : public ::testing::Test {
protected:
    WordDisplayTest() {
        program.upperWidths = kUpperWidths;
        program.lowerWidths = kLowerWidths;
        program.screen.selectScreen(ScreenKind::graphics);
        drawString(program.screen, "s4");
        resetZones(program.zones);
    }

    int pixel(int x, int y) const { return host.video.pixel(x, y); }
    int count(int colour, int x1 = 0, int y1 = 0, int x2 = kScreenWidth - 1, int y2 = kScreenHeight - 1) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += pixel(x, y) == colour;
        return n;
    }
    int inked(int x1, int y1, int x2, int y2) const { return (x2 - x1 + 1) * (y2 - y1 + 1) - count(0, x1, y1, x2, y2); }
    std::vector<std::uint8_t> snapshot() const { return {host.video.pixels.begin(), host.video.pixels.end()}; }
    void clear() {
        program.screen.clearScreen();
        drawString(program.screen, "s4");
        resetZones(program.zones);
    }
    void centred(const std::string& word, int y = 155) {
        program.play.currentWord = word;
        program.play.wordY = y;
        drawWordCentred(canvasOf(program));
    }

    HeadlessHost host;
    Program program{host.platform()};
};

// The left x of a centred word is 159 - floor(total / 2), the total taking each
// character's advance in the case it is drawn in, punctuation included.
TEST_F(WordDisplayTest, CentredWordsStartAt159MinusHalfTheirWidth) {
    struct Case {
        const char* word;
        int caseMode;
        int left;
        std::vector<int> advances;
    };
    const std::vector<Case> cases = {
        {"GO", 0, 120, {38, 40}},           // 78 wide
        {"A.", 0, 128, {40, 22}},           // the period counts
        {"Ax", 1, 127, {40, 25}},           // 65: the half is rounded down
        {"go", 0, 120, {38, 40}},           // caseMode 0 draws capitals
        {"yo-yo", 1, 91, {24, 28, 32, 24, 28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        clear();
        program.options.caseMode = c.caseMode;
        centred(c.word);
        ASSERT_EQ(program.zones.count, static_cast<int>(c.advances.size()));
        EXPECT_EQ(program.zones.zones[0].x1, c.left - 3);
        int right = c.left;
        for (std::size_t i = 0; i < c.advances.size(); ++i) {
            EXPECT_EQ(program.play.typedAdvances[i], c.advances[i]) << i;
            right += c.advances[i];
        }
        EXPECT_EQ(program.play.wordX, right);
        EXPECT_EQ(inked(0, 0, c.left - 1, 199), 0) << "ink left of the word";
        EXPECT_GT(inked(c.left, 155, c.left + 2, 195), 0) << "first glyph starts at the left x";
    }
}

// "thank you" is 329 pixels in capitals: caseMode 0 falls back to mixed case
// for that one word (231 pixels) and is 0 again afterwards.
TEST_F(WordDisplayTest, WordTooWideInCapitalsIsDrawnInMixedCase) {
    program.options.caseMode = 0;
    centred("thank you");
    EXPECT_EQ(program.options.caseMode, 0);
    EXPECT_EQ(program.zones.zones[0].x1, 159 - 231 / 2 - 3);
    EXPECT_EQ(count(1), 0);
    EXPECT_GT(count(2), 500);
    EXPECT_EQ(program.play.typedAdvances[0], 26);

    // The next word is in capitals again.
    clear();
    centred("GO");
    EXPECT_EQ(count(2), 0);
    EXPECT_GT(count(1), 500);
}

TEST_F(WordDisplayTest, WordTooWideEvenInMixedCaseIsNotDrawn) {
    program.options.caseMode = 0;
    centred("WWWWWWWWW");  // 414 pixels, capitals in either case
    EXPECT_EQ(count(0), kScreenWidth * kScreenHeight);
    EXPECT_EQ(program.zones.count, 0);
    EXPECT_EQ(program.options.caseMode, 0);
}

TEST_F(WordDisplayTest, CharacterWithoutGlyphIsSkippedWithoutAGap) {
    centred("GO");
    const auto plain = snapshot();
    const int plainX = program.play.wordX;
    clear();
    centred("G!O?");
    EXPECT_EQ(snapshot(), plain);
    EXPECT_EQ(program.play.wordX, plainX);
    EXPECT_EQ(program.zones.count, 2);
    EXPECT_EQ(program.zones.zones[1].code, 'O');
}

// Space and punctuation take the case, and so the colour, of the letter before.
TEST_F(WordDisplayTest, PunctuationTakesTheCaseOfTheLetterBefore) {
    program.options.caseMode = 1;
    for (auto [word, hyphenColour] : {std::pair{"yo-yo", 2}, std::pair{"GO-go", 1}}) {
        SCOPED_TRACE(word);
        clear();
        centred(word);
        const ClickZone& hyphen = program.zones.zones[2];
        const int x = hyphen.x1 + 3;
        EXPECT_EQ(count(hyphenColour, x, 155 + 16, x + 20, 155 + 18), 63);
    }
}

// One zone per drawn character, code by glyph, reaching from 3 left of the
// glyph to 3 past its ink plus 3, and from 4 above to 44 below its top; no
// margin next to the screen's left or top edge.
TEST_F(WordDisplayTest, EachCharacterBecomesAClickZone) {
    program.options.caseMode = 1;
    program.play.wordX = 0;
    drawWord(canvasOf(program), "Hi.", 0, false, 1, 2, 3);
    ASSERT_EQ(program.zones.count, 3);
    const ClickZone& h = program.zones.zones[0];
    EXPECT_EQ((std::vector<int>{h.x1, h.x2, h.y1, h.y2, h.code}), (std::vector<int>{0, 32, 0, 40, 'H'}));
    const ClickZone& i = program.zones.zones[1];
    EXPECT_EQ((std::vector<int>{i.x1, i.x2, i.y1, i.y2, i.code}), (std::vector<int>{34, 48, 0, 40, 'I'}));
    EXPECT_EQ(program.zones.zones[2].code, 128 + 29);

    clear();
    program.play.wordX = 6;
    drawWord(canvasOf(program), "A", 6, false, 1, 2, 3);
    const ClickZone& a = program.zones.zones[0];
    EXPECT_EQ((std::vector<int>{a.x1, a.x2, a.y1, a.y2}), (std::vector<int>{3, 44, 2, 50}));
    EXPECT_EQ(hitTest(program.zones, 40, 30), 'A');
}

// A click on the second letter of a centred word types that letter.
TEST_F(WordDisplayTest, ClickOnTheSecondLetterOfACentredWordFindsIt) {
    centred("CAT");
    const int aLeft = program.zones.zones[1].x1 + 3;
    EXPECT_EQ(hitTest(program.zones, aLeft + 16, 170), 'A');
}

TEST_F(WordDisplayTest, HighlightedLetterIsUnderlinedWhereverItOccurs) {
    program.options.caseMode = 1;
    program.play.highlightLetter = 14;  // o
    centred("Go on");
    const int y = 155 + 35;
    for (int i : {1, 3}) {
        const int left = program.zones.zones[i].x1 + 3;
        EXPECT_EQ(count(3, left, y, left + 21, y), 22) << "o number " << i;
        EXPECT_EQ(pixel(left + 22, y), 0);
    }
    EXPECT_EQ(count(3), 44);
}

TEST_F(WordDisplayTest, WordFromTheLeftAdvancesWordXAndRestoresTheColour) {
    program.options.caseMode = 1;
    program.play.wordX = 10;
    program.play.currentWord = "Hi";
    program.play.wordY = 159;
    program.play.drawColour = 2;
    drawWordFromLeft(canvasOf(program));
    EXPECT_EQ(program.play.wordX, 10 + 37 + 12);
    EXPECT_EQ(program.screen.drawingColour(), 2);
    EXPECT_EQ(inked(0, 0, 319, 158), 0);
}

TEST_F(WordDisplayTest, DrawLetterUsesTheCaseOfTheKeyUnlessCaseModeIsZero) {
    struct Case {
        int caseMode, upperKey, colour, advance;
    };
    for (const Case& c : {Case{0, 0, 1, 37}, Case{1, 1, 1, 37}, Case{1, 0, 2, 23}, Case{2, 0, 2, 23}}) {
        SCOPED_TRACE(c.caseMode * 10 + c.upperKey);
        clear();
        program.options.caseMode = c.caseMode;
        program.play.upperKey = c.upperKey;
        program.play.letterIndex = 7;
        drawString(program.screen, "bm100,80");
        EXPECT_EQ(drawLetter(canvasOf(program)), c.advance);
        EXPECT_GT(count(c.colour), 100);
        EXPECT_EQ(count(c.colour == 1 ? 2 : 1), 0);
        EXPECT_EQ(program.screen.drawingColour(), 3);
    }
}

// Words the program shows never spread ink beyond their own row of letters.
TEST_F(WordDisplayTest, WordsStayInTheirRow) {
    for (int caseMode : {0, 1, 2}) {
        for (const char* word : {"HELLO", "GOOD-BYE", "thank you", "ice cream", "yo-yo", "Mom's", "jump rope"}) {
            for (int y : {40, 90, 155}) {
                SCOPED_TRACE(std::string(word) + " caseMode " + std::to_string(caseMode) + " y " + std::to_string(y));
                clear();
                program.options.caseMode = caseMode;
                centred(word, y);
                EXPECT_EQ(inked(0, 0, 319, y - 1), 0);
                if (y + 41 < kScreenHeight) {
                    EXPECT_EQ(inked(0, y + 41, 319, 199), 0);
                }
                EXPECT_GT(inked(0, y, 319, y + 40), 300);
            }
        }
    }
}

// The level-1 screen: a 3 x 3 grid of copies, upper case in the corners and
// the centre, lower case in the others, by caseMode.
TEST_F(WordDisplayTest, LetterScreenFillsTheCellsOfItsCaseMode) {
    const int xs[] = {10, 140, 280};
    const int ys[] = {0, 69, 139};
    // 'U' upper, 'l' lower, '.' empty; rows from the top.
    struct Case {
        int caseMode;
        int upperKeyBefore;
        const char* grid;
    };
    for (const Case& c : {Case{0, 0, "U.U" ".U." "U.U"}, Case{1, 0, "UlU" "lUl" "UlU"},
                          Case{2, 1, ".l." "l.l" ".l."}}) {
        SCOPED_TRACE(c.caseMode);
        clear();
        program.options.caseMode = c.caseMode;
        program.play.upperKey = c.upperKeyBefore;
        showLetterScreen(canvasOf(program), 6, program.options.fingerSpellOn);  // G: round, wide and with a descender in lower case
        const auto upperCell = [&](int x, int y) { return count(1, x, y, x + 38, y + 32); };
        const auto lowerCell = [&](int x, int y) { return count(2, x, y, x + 32, y + 48); };
        int inCells = 0;
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                const char want = c.grid[row * 3 + col];
                const int x = xs[col], y = ys[row];
                const int upper = want == 'l' ? 0 : upperCell(x, y);
                const int lower = want == 'U' ? 0 : lowerCell(x, y);
                EXPECT_EQ(upper > 0, want == 'U') << "cell " << row << "," << col;
                EXPECT_EQ(lower > 0, want == 'l') << "cell " << row << "," << col;
                inCells += upper + lower;
            }
        }
        EXPECT_EQ(count(1) + count(2) + count(3), inCells) << "ink outside the cells";
        // Every copy is the drawn letter, pixel for pixel.
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                const char want = c.grid[row * 3 + col];
                if (want == '.') continue;
                const int ox = want == 'U' ? 10 : 140, w = want == 'U' ? 39 : 33, h = want == 'U' ? 33 : 49;
                int differences = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) differences += pixel(ox + x, y) != pixel(xs[col] + x, ys[row] + y);
                EXPECT_EQ(differences, 0) << "cell " << row << "," << col;
            }
        }
        EXPECT_EQ(program.play.upperKey, 0);
    }
}

}  // namespace
}  // namespace tolimbo
