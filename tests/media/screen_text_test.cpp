/*
 * Checks printing on the text and graphics screens: number formatting, print zones, the pending
 * cursor after a full row, scrolling of rows 1 to 24, tabs, text colours and width, and argument
 * ranges. TextScreenTest starts on the text screen and reads cells back with rowText. cellShows
 * compares a graphics-screen cell with its font glyph. Cursor rows and columns count from 1.
 */
#include <cstring>

#include "platform/font8x8.h"
#include "tests/support/screen_fixture.h"

namespace tolimbo {
namespace {

class TextScreenTest : public ScreenTest {
protected:
    TextScreenTest() { screen.selectScreen(ScreenKind::text); }
    // Joins the characters of columns 1 to columns of one row, so printed blanks show as spaces.
    std::string rowText(int row, int columns = 80) const {
        std::string s;
        for (int c = 1; c <= columns; ++c) s += static_cast<char>(host.video.cell(row, c).ch);
        return s;
    }
    // The 8x8 cell of the graphics screen holds exactly the character's glyph in colour 3 on 0.
    bool cellShows(int row, int column, char ch) const {
        const std::uint8_t* glyph = fontGlyph(static_cast<std::uint8_t>(ch));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // Bit 7 of each glyph byte is the leftmost pixel of that row; the cell at row r,
                // column c starts at pixel ((c - 1) * 8, (r - 1) * 8).
                int want = ((glyph[y] >> (7 - x)) & 1) ? 3 : 0;
                if (host.video.pixel((column - 1) * 8 + x, (row - 1) * 8 + y) != want) return false;
            }
        return true;
    }
};

TEST(NumberText, SignDigitsAndOneTrailingBlank) {
    // A non-negative number gets a blank where the minus sign would go, so 3 prints as three
    // characters.
    const std::pair<long, const char*> cases[] = {{0, " 0 "}, {3, " 3 "}, {-12, "-12 "}, {32767, " 32767 "}};
    for (const auto& [value, text] : cases) EXPECT_EQ(numberText(value), text) << value;
}

TEST_F(TextScreenTest, TextThenNumberReadsWithTwoBlanksBeforeTheDigit) {
    screen.printText("You are in level ", Ending::none);
    screen.printNumber(7, Ending::newline);
    // The text ends with a blank in column 17, and the sign blank of 7 falls in column 18, so 7
    // lands in column 19 with its trailing blank after it.
    EXPECT_EQ(rowText(1, 22), "You are in level  7   ");
    EXPECT_EQ(screen.cursorRow(), 2);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST_F(TextScreenTest, ZonesPadToMultiplesOfFourteenColumns) {
    for (int v : {0, 1, 2, 1, 0, 2}) screen.printNumber(v, Ending::zone);
    screen.printNumber(1, Ending::newline);
    // The sixth zone is cut by the end of the row; the last number starts the next.
    const std::string blanks12(12, ' ');
    // Each number takes three columns and is padded to its 14-column zone. The sixth zone starts
    // at column 71 and has only ten columns left, so the seventh number wraps to the next row.
    EXPECT_EQ(rowText(1), " 0" + blanks12 + " 1" + blanks12 + " 2" + blanks12 + " 1" + blanks12 + " 0" + blanks12 + " 2" +
                              std::string(8, ' '));
    EXPECT_EQ(rowText(2, 4), " 1  ");
    EXPECT_EQ(screen.cursorRow(), 3);
    // A text ending on a zone start gets a whole zone more.
    screen.printText("ABCDEFGHIJKLMN", Ending::zone);
    // Fourteen letters end at column 15, which is itself a zone start, so the cursor goes on to
    // column 29. An empty text printed at 29 then moves to 43.
    EXPECT_EQ(screen.cursorColumn(), 29);
    screen.printText("", Ending::zone);
    EXPECT_EQ(screen.cursorColumn(), 43);
}

TEST_F(TextScreenTest, AFullRowEndingNoneLeavesTheCursorPending) {
    screen.moveCursor(3, 1);
    screen.printText(std::string(80, 'x'), Ending::none);
    // Eighty characters end at the last column, and the cursor stays on row 3 until something more
    // is printed.
    EXPECT_EQ(screen.cursorRow(), 3);
    screen.printText("next", Ending::none);
    EXPECT_EQ(rowText(4, 5), "next ");
    // A new line from the pending state moves one row, not two.
    screen.moveCursor(6, 1);
    screen.printText(std::string(80, 'y'), Ending::newline);
    EXPECT_EQ(screen.cursorRow(), 7);
    EXPECT_EQ(screen.cursorColumn(), 1);
    // On row 24 a full row ending none does not scroll.
    screen.moveCursor(24, 1);
    screen.printText(std::string(80, 'z'), Ending::none);
    EXPECT_EQ(rowText(1, 1), " ");
    EXPECT_EQ(rowText(3, 1), "x");
    EXPECT_EQ(rowText(24, 1), "z");
}

TEST_F(TextScreenTest, NewLineFromRow24ScrollsRowsOneTo24AndLeavesRow25) {
    screen.setTextColours(14, 1);
    for (int row = 1; row <= 25; ++row) {
        screen.moveCursor(row, 1);
        screen.printText(std::string(1, static_cast<char>('A' + row - 1)), Ending::none);
    }
    screen.setTextColours(7, 4);
    screen.moveCursor(24, 1);
    screen.printText("", Ending::newline);
    EXPECT_EQ(rowText(1, 1), "B");
    EXPECT_EQ(rowText(23, 1), "X");
    EXPECT_EQ(rowText(24, 1), " ");
    // An attribute keeps the background in its high nibble and the foreground in its low one: 7 on
    // 4 is 0x47, and 14 on 1 is 0x1E.
    EXPECT_EQ(host.video.cell(24, 1).attr, 0x47);  // the freed row in the current colours
    EXPECT_EQ(rowText(25, 1), "Y");
    EXPECT_EQ(host.video.cell(25, 1).attr, 0x1E);
    EXPECT_EQ(screen.cursorRow(), 24);
    // Row 25 lies outside the scrolling area: a new line from it scrolls and comes to row 24.
    screen.moveCursor(25, 1);
    screen.printText("", Ending::newline);
    EXPECT_EQ(rowText(1, 1), "C");
    EXPECT_EQ(rowText(25, 1), "Y");
    EXPECT_EQ(screen.cursorRow(), 24);
}

TEST_F(TextScreenTest, GraphicsTextOverwritesWholeCellsAndWrapsAtForty) {
    screen.selectScreen(ScreenKind::graphics);
    // A band of colour 1 under text rows 1 to 3 shows which pixels the printed cells overwrite.
    screen.fillBox(at(0, 0), at(319, 23), 1);
    screen.setDrawingColour(2);
    screen.printText(std::string(40, 'W'), Ending::none);
    EXPECT_EQ(screen.cursorRow(), 1);
    screen.printText("AB", Ending::none);
    // The forty W's exactly fill the 40-column row. Glyphs are checked in colour 3 on 0 even
    // though the drawing colour is 2.
    EXPECT_TRUE(cellShows(1, 1, 'W'));
    EXPECT_TRUE(cellShows(1, 40, 'W'));
    EXPECT_TRUE(cellShows(2, 1, 'A'));  // no empty row between
    EXPECT_TRUE(cellShows(2, 2, 'B'));
    EXPECT_EQ(region(16, 8, 2, 1), (Rows{"11"}));  // the rest of row 2 untouched
    EXPECT_EQ(screen.drawingColour(), 2);
    EXPECT_EQ(screen.cursorColumn(), 3);
}

TEST_F(TextScreenTest, GraphicsScrollMovesTheTop192PixelRowsAndLeavesRow25) {
    screen.selectScreen(ScreenKind::graphics);
    screen.drawLine(at(0, 8), at(319, 8), 1);       // top pixel row of text row 2
    screen.drawLine(at(0, 191), at(319, 191), 2);   // bottom pixel row of text row 24
    screen.fillBox(at(0, 192), at(319, 199), 3);    // row 25
    screen.moveCursor(24, 1);
    screen.printText("", Ending::newline);
    // Text rows 1 to 24 are pixel rows 0 to 191, and scrolling moves each up by 8, so the line at
    // 8 reaches 0 and the line at 191 reaches 183.
    EXPECT_EQ(region(0, 0, 1, 1), Rows{"1"});
    EXPECT_EQ(region(5, 183, 1, 1), Rows{"2"});
    EXPECT_EQ(region(5, 184, 1, 8), Rows(8, "0"));  // freed row in colour 0
    EXPECT_EQ(countPixels(3), 320 * 8);
    EXPECT_EQ(region(0, 192, 1, 8), Rows(8, "3"));
    EXPECT_EQ(countPixels(1), 320);
}

TEST_F(TextScreenTest, TabMovesRightWithBlanksOrToTheNextRow) {
    struct {
        int from, tab, row, column;
    } cases[] = {
        {5, 10, 1, 10},   // blanks to column 10
        {10, 10, 1, 10},  // already there
        {12, 10, 2, 10},  // beyond it: next row first
        {5, 90, 1, 10},   // modulo the width
        {5, 80, 1, 80},
    };
    // Each case first prints from - 1 characters, leaving the cursor in column from.
    for (const auto& c : cases) {
        screen.clearScreen();
        screen.printText(std::string(static_cast<std::size_t>(c.from - 1), 'x'), Ending::none);
        screen.tabToColumn(c.tab);
        EXPECT_EQ(screen.cursorRow(), c.row) << c.from << "->" << c.tab;
        EXPECT_EQ(screen.cursorColumn(), c.column) << c.from << "->" << c.tab;
    }
    screen.clearScreen();
    screen.printText("abc", Ending::none);
    screen.tabToColumn(7);
    screen.printText("d", Ending::none);
    EXPECT_EQ(rowText(1, 8), "abc   d ");
}

TEST_F(TextScreenTest, TextColoursApplyToNewCellsAndPersistAcrossTheGraphicsScreen) {
    screen.printText("a", Ending::none);
    screen.setTextColours(14, 1);
    screen.printText("b", Ending::none);
    EXPECT_EQ(host.video.cell(1, 1).attr, 0x07);
    EXPECT_EQ(host.video.cell(1, 2).attr, 0x1E);
    screen.setTextColours(20, 15);  // blinking red on light grey: background modulo 8
    screen.printText("c", Ending::none);
    // Foreground 20 sets the blink bit and keeps 4, while background 15 is taken modulo 8 as 7.
    EXPECT_EQ(host.video.cell(1, 3).attr, 0x80 | 0x70 | 4);
    screen.setTextColours(-1, 2);  // foreground unchanged
    screen.selectScreen(ScreenKind::graphics);
    screen.selectScreen(ScreenKind::text);
    // Re-entering the text screen clears it in the current colours, while the getters keep the
    // values as given.
    EXPECT_EQ(host.video.cell(5, 5).attr, 0x80 | 0x20 | 4);  // cleared in the current colours
    EXPECT_EQ(screen.textForeground(), 20);
    EXPECT_EQ(screen.textBackground(), 2);
}

TEST_F(TextScreenTest, WidthFortyWrapsAtColumnFortyAndClearsOnlyOnAChange) {
    screen.printText("keep", Ending::none);
    screen.setTextWidth(80);
    EXPECT_EQ(rowText(1, 4), "keep");
    screen.setTextWidth(40);
    EXPECT_EQ(host.video.textWidth, 40);
    // Setting the width already in force kept the text, but changing it to 40 clears the screen.
    EXPECT_EQ(rowText(1, 4), "    ");
    screen.printText(std::string(41, 'q'), Ending::none);
    EXPECT_EQ(screen.cursorRow(), 2);
    // Of 41 characters at width 40, the last wraps to row 2, column 1, leaving the cursor at
    // column 2.
    EXPECT_EQ(screen.cursorColumn(), 2);
    screen.selectScreen(ScreenKind::graphics);
    screen.setTextWidth(40);  // changes nothing on the graphics screen
}

TEST_F(TextScreenTest, ArgumentsOutOfRangeAreIllegalFunctionCalls) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"row 0", [&] { screen.moveCursor(0, 1); }},
        {"row 26", [&] { screen.moveCursor(26, 1); }},
        {"column 81", [&] { screen.moveCursor(1, 81); }},
        {"foreground 32", [&] { screen.setTextColours(32); }},
        {"background 16", [&] { screen.setTextColours(7, 16); }},
        {"width 60", [&] { screen.setTextWidth(60); }},
        {"column 41 on the graphics screen", [&] { screen.selectScreen(ScreenKind::graphics); screen.moveCursor(1, 41); }},
        {"width 80 on the graphics screen", [&] { screen.setTextWidth(80); }},
        {"text colours on the graphics screen", [&] { screen.setTextColours(7, 0); }},
    };
    // The cases depend on their order: the graphics screen selected by the column 41 case stays
    // shown for the two cases after it.
    for (const auto& [name, op] : cases) EXPECT_EQ(fatalMessage(op), "Illegal function call") << name;
    screen.selectScreen(ScreenKind::text);
    // Row 25, column 80 is the largest legal position, so no message comes back.
    EXPECT_EQ(fatalMessage([&] { screen.moveCursor(25, 80); }), "");
}

}  // namespace
}  // namespace tolimbo
