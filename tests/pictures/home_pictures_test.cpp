// The still pictures of food, home and things: what they must show whatever
// their strokes become — the palette, where they draw, which areas are filled
// with which colour, the texts they print — and that no fill runs out of its
// outline onto the rest of the screen or the word at the bottom.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "media/draw_string.h"
#include "pictures/pictures.h"
#include "platform/font8x8.h"
#include "platform/headless/headless_host.h"
#include "state/program.h"
#include "tests/support/still_picture_case.h"

namespace tolimbo {
namespace {

// Each case pairs one picture routine with the expected values that expectStaysInPlace and
// expectPaletteAndAreas check against it. The trailing braces list points as {x, y, colour} that
// must hold that colour after drawing; Money and Quarters give none and are checked by the text
// tests further down.
const std::vector<StillPictureCase>& pictureCases() {
    // A function-local static is built on the first call, so the vector exists before
    // INSTANTIATE_TEST_SUITE_P reads it, and every later call returns the same object.
    static const std::vector<StillPictureCase> cases = {
        {"Apple", picApple, 0, 115, 48, 191, 130, 1, {2, 3}, {{159, 100, 2}, {130, 100, 2}}},
        {"Bottle", picBottle, 1, 133, 0, 185, 140, 1, {3}, {{159, 100, 3}, {159, 10, 3}}},
        {"Box", picBox, 1, 120, 65, 226, 120, 0, {2, 3},
         {{140, 105, 2}, {200, 90, 2}, {176, 100, 0}, {190, 75, 0}}},
        {"Candle", picCandle, 0, 109, 0, 209, 133, 1, {1, 2, 3},
         {{159, 80, 3}, {159, 40, 3}, {159, 16, 2}, {130, 125, 1}}},
        {"Chair", picChair, 1, 120, 35, 185, 140, 3, {1, 2, 3}, {{150, 90, 2}, {162, 60, 1}, {121, 130, 3}}},
        {"Comb", picComb, 1, 54, 81, 249, 120, 0, {3}, {{150, 85, 0}, {150, 120, 3}}},
        {"Cup", picCup, 1, 100, 34, 231, 126, 3, {2, 3}, {{150, 90, 2}, {225, 70, 2}, {150, 40, 0}}},
        {"Desk", picDesk, 1, 65, 23, 284, 140, 3, {0, 2, 3},
         {{100, 40, 2}, {90, 110, 3}, {165, 110, 0}, {90, 97, 0}, {275, 80, 3}}},
        {"Door", picDoor, 1, 0, 0, 319, 130, 0, {1, 2, 3},
         {{115, 100, 1}, {145, 50, 1}, {50, 80, 2}, {250, 20, 2}, {170, 80, 3}, {50, 135, 0}}},
        {"Fork", picFork, 1, 147, 22, 171, 140, 1, {3}, {{159, 120, 3}, {159, 80, 3}}},
        {"Spoon", picSpoon, 1, 145, 34, 173, 140, 1, {3}, {{159, 120, 3}, {159, 57, 3}}},
        {"Knife", picKnife, 1, 149, 0, 169, 150, 1, {0, 3}, {{159, 120, 3}, {159, 60, 3}}},
        {"Glass", picGlass, 0, 113, 11, 205, 144, 0, {2, 3}, {{159, 80, 2}, {159, 20, 0}}},
        {"Guitar", picGuitar, 1, 50, 60, 238, 140, 3, {1, 2, 3},
         {{62, 100, 3}, {70, 80, 2}, {89, 100, 0}, {225, 100, 3}}},
        {"House", picHouse, 0, 130, 40, 220, 130, 6, {0, 2, 3},
         {{154, 120, 3}, {138, 120, 2}, {200, 110, 2}, {190, 50, 3}}},
        {"IceCream", picIceCream, 1, 115, 4, 204, 144, 1, {3}, {{159, 41, 3}, {120, 30, 3}, {159, 130, 0}}},
        {"Jar", picJar, 1, 120, 20, 204, 144, 2, {0, 2, 3}, {{162, 120, 2}, {130, 70, 2}, {160, 34, 3}}},
        {"Juice", picJuice, 0, 112, 6, 187, 136, 1, {2, 3},
         {{182, 90, 2}, {142, 132, 3}, {142, 52, 3}, {123, 76, 2}}},
        {"Key", picKey, 1, 132, 22, 192, 130, 0, {3}, {{162, 30, 0}}},
        {"Milk", picMilk, 1, 117, 25, 183, 121, 1, {1, 3}, {{140, 100, 3}, {174, 80, 1}}},
        {"Money", picMoney, 1, 64, 17, 260, 137, 1, {3}, {}},
        {"Pear", picPear, 0, 124, 25, 194, 125, 1, {1, 3}, {{159, 80, 1}, {140, 110, 1}}},
        {"Pencils", picPencils, 0, 45, 16, 220, 120, 1, {1, 2, 3},
         {{96, 110, 3}, {58, 30, 1}, {54, 26, 2}, {216, 110, 3}, {178, 30, 1}, {174, 26, 2}}},
        {"Plate", picPlate, 1, 12, 0, 308, 150, 1, {0, 1, 3},
         {{219, 75, 1}, {228, 75, 0}, {25, 126, 3}, {293, 59, 3}, {258, 120, 3}}},
        {"Pot", picPot, 1, 17, 54, 244, 102, 0, {0, 3}, {{190, 80, 3}, {80, 63, 3}, {27, 62, 0}}},
        {"Quarters", picQuarters, 1, 8, 21, 300, 131, 1, {3}, {}},
        {"Question", picQuestion, 1, 124, 21, 194, 140, 1, {2, 3}, {{156, 100, 2}, {191, 50, 2}, {156, 136, 2}}},
        {"Record", picRecord, 1, 99, 29, 219, 129, 0, {1, 3}, {{164, 79, 3}, {159, 79, 0}, {159, 110, 0}}},
        {"Ring", picRing, 1, 123, 37, 195, 105, 0, {1, 2}, {{193, 75, 2}, {159, 41, 1}, {159, 75, 0}}},
        {"Shoe", picShoe, 1, 95, 61, 198, 104, 0, {2, 3}, {{150, 85, 2}, {130, 101, 3}}},
        {"Table", picTable, 1, 67, 45, 232, 140, 0, {1, 3}, {{150, 50, 1}, {73, 100, 3}, {150, 100, 0}}},
        {"Tie", picTie, 1, 138, 3, 179, 145, 1, {1, 2, 3}, {{159, 8, 2}, {159, 140, 1}}},
        {"Vase", picVase, 1, 100, 11, 218, 147, 0, {1, 3}, {{159, 90, 1}, {159, 15, 0}}},
        {"Windows", picWindows, 1, 0, 0, 319, 144, 0, {1, 3},
         {{70, 45, 3}, {245, 100, 3}, {150, 100, 1}, {87, 45, 0}, {100, 150, 0}}},
    };
    // The reference stays valid for the whole run because the vector it refers to is static.
    return cases;
}

// Holds no state of its own: each test gets one StillPictureCase through GetParam().
class HomePicture : public ::testing::TestWithParam<StillPictureCase> {};

TEST_P(HomePicture, StaysInItsRectangleAndLeavesTheWordAlone) { expectStaysInPlace(GetParam()); }

// Draws on a fresh PictureScreen, so the palette and area checks see only this routine's output.
TEST_P(HomePicture, SelectsItsPaletteAndFillsItsAreas) {
    const StillPictureCase& c = GetParam();
    PictureScreen screen;
    screen.draw(c.routine);
    expectPaletteAndAreas(c, screen);
}

// Names each instantiated test after the case, so a failure reads as
// StillPictures/HomePicture.X/Apple. Google Test requires these names to be unique and made only
// of letters, digits and underscores, so a new case name must follow that rule.
INSTANTIATE_TEST_SUITE_P(StillPictures, HomePicture, ::testing::ValuesIn(pictureCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Five columns in each of three rows make the fifteen 25c values, each expected to start at its
// own row and column.
TEST(HomePictures, QuartersPrintFifteenValuesInThreeRows) {
    PictureScreen screen;
    screen.draw(picQuarters);
    for (int row : {5, 10, 15})
        for (int column : {3, 11, 19, 27, 35})
            EXPECT_TRUE(screen.textAt(row, column, "25c")) << "row " << row << ", column " << column;
}

// Eight coins, two for each value. Only the first character is checked, because a circle drawn
// over a value may cover its last character.
TEST(HomePictures, MoneyShowsTwoCoinsOfEachValue) {
    PictureScreen screen;
    screen.draw(picMoney);
    // The first character of each value; the circles may touch the last one.
    const struct {
        int row, column;
        char first;
    } coins[] = {{14, 11, '2'}, {8, 30, '2'}, {4, 20, '1'}, {10, 12, '1'},
                 {6, 10, '1'},  {14, 20, '1'}, {9, 22, '5'}, {16, 26, '5'}};
    for (const auto& coin : coins)
        EXPECT_TRUE(screen.cellShows(coin.row, coin.column, coin.first)) << coin.row << ", " << coin.column;
    // The two 10c coins, at (4, 20) and (10, 12), also have their second character checked one
    // column to the right. This tells them apart from the other coins whose values start with '1'.
    EXPECT_TRUE(screen.textAt(4, 21, "0")) << "10c";
    EXPECT_TRUE(screen.textAt(10, 13, "0")) << "10c";
}

TEST(HomePictures, LabelsArePrintedOverTheirFills) {
    struct Label {
        const char* name;
        PictureRoutine routine;
        int row, column;
        const char* text;
    };
    const Label labels[] = {{"Jar", picJar, 10, 19, "GRAPE"},   {"Jar", picJar, 11, 19, "JELLY"},
                            {"Juice", picJuice, 9, 18, "APPLE"}, {"Juice", picJuice, 11, 18, "JUICE"},
                            {"Milk", picMilk, 9, 17, "MILK"}};
    // Each label is drawn on its own screen, so the two Jar labels (and the two Juice labels) each
    // redraw the picture.
    for (const Label& label : labels) {
        PictureScreen screen;
        screen.draw(label.routine);
        EXPECT_TRUE(screen.textAt(label.row, label.column, label.text)) << label.name << ": " << label.text;
    }
}

TEST(HomePictures, AppleIsRedInsideItsBrownOutline) {
    PictureScreen screen;
    screen.draw(picApple);
    EXPECT_EQ(screen.video().palette, 0);
    // Across the middle: black, the outline, red all the way to the outline, black.
    std::string row;
    // Run-length compression of row 100: a character is added only when the colour changes. For
    // example, pixels 0 0 3 2 2 2 3 0 become "03230", so the width of each area doesn't matter,
    // only its order.
    for (int x = 100; x < 220; ++x) {
        const char c = static_cast<char>('0' + screen.pixel(x, 100));
        if (row.empty() || row.back() != c) row += c;
    }
    // A 2 anywhere outside the outline, or a gap inside it, would add characters and break the
    // match.
    EXPECT_EQ(row, "03230");
}

TEST(HomePictures, TieStripesAlternateDownTheBlade) {
    PictureScreen screen;
    screen.draw(picTie);
    // Down the middle of the tie, leaving out the colour-3 lines between the areas:
    // the knot in 2, twelve stripes 1, 2, 1, ... and the tip in 1.
    std::string colours;
    // The lines in colour 3 are skipped before compressing, so each area becomes one character.
    for (int y = 4; y < 145; ++y) {
        const int c = screen.pixel(159, y);
        if (c == 3) continue;
        const char ch = static_cast<char>('0' + c);
        // If a line were missing, the colours on either side would still stay apart, since
        // neighbouring areas differ.
        if (colours.empty() || colours.back() != ch) colours += ch;
    }
    // The knot gives "2", then twelve stripes alternating 1 and 2, then the tip gives "1".
    EXPECT_EQ(colours, "2" "121212121212" "1");
}

TEST(HomePictures, QuestionMarkDotStandsBelowTheStem) {
    PictureScreen screen;
    screen.draw(picQuestion);
    // The stem reaches y 125; the dot must be apart from it, not drawn on it.
    for (int x = 154; x <= 159; ++x) {
        EXPECT_NE(screen.pixel(x, 110), 0) << "stem at x " << x;
        EXPECT_EQ(screen.pixel(x, 129), 0) << "gap at x " << x;
    }
    // This is the same point in colour 2 that the Question case lists in pictureCases.
    EXPECT_EQ(screen.pixel(156, 136), 2);
}

}  // namespace
}  // namespace tolimbo
