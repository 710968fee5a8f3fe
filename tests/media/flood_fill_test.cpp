#include "tests/support/screen_fixture.h"

namespace tolimbo {
namespace {

// Draws a region given as rows of digits at the top-left corner of the screen.
void drawRows(Screen& screen, const Rows& rows) {
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            screen.plot(static_cast<int>(x), static_cast<int>(y), rows[y][x] - '0');
}

struct FillCase {
    const char* name;
    Rows before;
    int seedX, seedY, paint, border;
    Rows after;
};

TEST_F(ScreenTest, FloodFillCases) {
    const FillCase cases[] = {
        {"closed outline, inside all 0",
         {"33333", "30003", "30003", "33333", "00000"}, 2, 1, 2, 3,
         {"33333", "32223", "32223", "33333", "00000"}},
        {"seed on the border paints nothing",
         {"33333", "30003", "33333"}, 0, 0, 2, 3,
         {"33333", "30003", "33333"}},
        // Spans run past the extent of the span that found them: both arms of a U.
        {"around a wall",
         {"3333333", "3003003", "3003003", "3003003", "3000003", "3333333"}, 1, 1, 1, 3,
         {"3333333", "3113113", "3113113", "3113113", "3111113", "3333333"}},
        // A span already all in the paint colour is painted but not searched from.
        {"row already in paint colour stops the fill",
         {"3333333", "3000003", "3222223", "3000003", "3333333"}, 1, 1, 2, 3,
         {"3333333", "3222223", "3222223", "3000003", "3333333"}},
        {"row with a gap lets it through",
         {"3333333", "3000003", "3220223", "3000003", "3333333"}, 1, 1, 2, 3,
         {"3333333", "3222223", "3222223", "3222223", "3333333"}},
        {"other colours inside are painted over",
         {"33333", "31203", "33333"}, 3, 1, 2, 3,
         {"33333", "32223", "33333"}},
        // Diagonal neighbours do not count: the line is a closed border.
        {"diagonal gap does not leak",
         {"000030", "000300", "003000", "030000", "300000", "000000"}, 0, 0, 2, 3,
         {"222230", "222300", "223000", "230000", "300000", "000000"}},
        {"paint and border the same colour",
         {"33333", "30003", "33333"}, 2, 1, 3, 3,
         {"33333", "33333", "33333"}},
    };
    for (const auto& c : cases) {
        screen.clearScreen();
        drawRows(screen, c.before);
        screen.setPen(c.seedX, c.seedY);
        screen.floodFill(c.paint, c.border);
        const int w = static_cast<int>(c.after[0].size()), h = static_cast<int>(c.after.size());
        EXPECT_EQ(region(0, 0, w, h), c.after) << c.name;
        EXPECT_EQ(region(0, h, w, 1), Rows{std::string(static_cast<std::size_t>(w), '0')}) << c.name;
        EXPECT_EQ(region(w, 0, 1, h), Rows(static_cast<std::size_t>(h), "0")) << c.name;
        EXPECT_EQ(screen.drawingColour(), c.paint) << c.name;
        EXPECT_EQ(screen.penX(), c.seedX) << c.name;
    }
}

TEST_F(ScreenTest, FloodFillReachesTheScreenEdges) {
    screen.drawBox(at(100, 50), at(200, 150), 3);
    screen.setPen(0, 0);
    screen.floodFill(15, 3);  // colour 3, bounded by 3
    EXPECT_EQ(countPixels(3), 320 * 200 - 99 * 99);
    EXPECT_EQ(region(99, 99, 4, 1), (Rows{"3300"}));
}

TEST_F(ScreenTest, FloodFillSeededOffTheScreenPaintsNothingButTakesTheColour) {
    screen.setPen(-1, 5);
    screen.floodFill(1, 3);
    screen.setPen(5, 200);
    screen.floodFill(2, 3);
    EXPECT_EQ(countPixels(0), 320 * 200);
    EXPECT_EQ(screen.drawingColour(), 2);
}

}  // namespace
}  // namespace tolimbo
