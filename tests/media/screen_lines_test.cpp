#include <climits>
#include <random>

#include "tests/support/screen_fixture.h"

namespace tolimbo {
namespace {

struct LineCase {
    const char* name;
    int x1, y1, x2, y2;
    Rows expected;  // the region from (0, 0)
};

// Exact pixels of the midpoint rule: half-pixel minor steps, walked from the
// upper end point, both ends included.
TEST_F(ScreenTest, LinePixelsFollowTheMidpointRuleFromTheUpperEnd) {
    const LineCase cases[] = {
        {"shallow", 0, 0, 6, 2, {"3300000", "0033300", "0000033"}},
        {"shallow given backwards", 6, 2, 0, 0, {"3300000", "0033300", "0000033"}},
        {"shallow leftwards", 6, 0, 0, 2, {"0000033", "0033300", "3300000"}},
        // Walked from (4,0) down, not from (0,1) up: the tie breaks the other way.
        {"tie from the upper end", 0, 1, 4, 0, {"00033", "33300"}},
        {"steep", 0, 0, 2, 5, {"300", "300", "030", "030", "003", "003"}},
        {"diagonal", 3, 0, 0, 3, {"0003", "0030", "0300", "3000"}},
        {"single point", 1, 1, 1, 1, {"000", "030", "000"}},
        {"vertical", 1, 0, 1, 2, {"030", "030", "030"}},
    };
    for (const auto& c : cases) {
        screen.clearScreen();
        screen.drawLine(at(c.x1, c.y1), at(c.x2, c.y2));
        const int w = static_cast<int>(c.expected[0].size()), h = static_cast<int>(c.expected.size());
        EXPECT_EQ(region(0, 0, w, h), c.expected) << c.name;
        int onScreen = 0;
        for (const auto& row : c.expected) onScreen += static_cast<int>(std::count(row.begin(), row.end(), '3'));
        EXPECT_EQ(countPixels(3), onScreen) << c.name << ": pixels outside the expected region";
    }
}

TEST_F(ScreenTest, LineOffTheScreenSkipsOnlyTheOffScreenPixels) {
    screen.drawLine(at(-3, -3), at(2, 2), 1);
    EXPECT_EQ(region(0, 0, 4, 4), (Rows{"1000", "0100", "0010", "0000"}));
    screen.drawLine(at(317, 197), at(325, 205), 2);
    EXPECT_EQ(region(316, 196, 4, 4), (Rows{"0000", "0200", "0020", "0002"}));
    screen.drawLine(at(-50, 100), at(400, 100), 3);
    EXPECT_EQ(countPixels(3), 320);
    // Wholly off the screen: nothing drawn, no error.
    screen.drawLine(at(-10, -10), at(-1, -40));
    screen.drawLine(at(0, 250), at(319, 260));
    EXPECT_EQ(countPixels(1) + countPixels(2) + countPixels(3), 3 + 3 + 320);
}

TEST_F(ScreenTest, ColoursAboveThreeDrawAsThreeAndBecomeTheDrawingColour) {
    screen.drawLine(at(0, 0), at(3, 0), 15);
    EXPECT_EQ(region(0, 0, 4, 1), (Rows{"3333"}));
    EXPECT_EQ(screen.drawingColour(), 3);
    screen.setPixel(at(0, 1), 2);
    EXPECT_EQ(screen.drawingColour(), 2);
    screen.clearPixel(at(0, 0));
    EXPECT_EQ(screen.drawingColour(), 0);
    EXPECT_EQ(region(0, 0, 2, 2), (Rows{"03", "20"}));
    screen.drawBox(at(5, 5), at(6, 6), 4);
    EXPECT_EQ(screen.drawingColour(), 3);
    screen.setPixel(at(9, 9));
    EXPECT_EQ(screen.drawingColour(), 3);
}

TEST_F(ScreenTest, BoxesTakeCornersInAnyOrder) {
    screen.drawBox(at(5, 3), at(1, 0), 2);
    EXPECT_EQ(region(0, 0, 7, 5), (Rows{"0222220", "0200020", "0200020", "0222220", "0000000"}));
    screen.fillBox(at(3, 4), at(1, 2), 1);
    EXPECT_EQ(region(0, 0, 7, 5), (Rows{"0222220", "0200020", "0111020", "0111220", "0111000"}));
    // Partly off the screen: the visible part is filled.
    screen.fillBox(at(318, 198), at(400, 400), 3);
    EXPECT_EQ(region(317, 197, 3, 3), (Rows{"000", "033", "033"}));
    EXPECT_EQ(screen.penX(), 400);
}

// The pen ends at the last point given; a relative second point counts from the first.
TEST_F(ScreenTest, PenEndsAtTheLastPointGiven) {
    screen.setPen(10, 10);
    screen.drawLine(step(5, 0), step(0, 4));
    EXPECT_EQ(screen.penX(), 15);
    EXPECT_EQ(screen.penY(), 14);
    EXPECT_EQ(region(14, 9, 3, 7), (Rows{"000", "030", "030", "030", "030", "030", "000"}));
    screen.drawBox(at(0, 0), step(3, 3));
    EXPECT_EQ(screen.penX(), 3);
    EXPECT_EQ(screen.penY(), 3);
    screen.setPixel(step(-1, 1));
    EXPECT_EQ(screen.penPosition(0), 2);
    EXPECT_EQ(screen.penPosition(1), 4);
}

TEST_F(ScreenTest, OperationsGivenPointsResetTheDrawStringFractions) {
    ImageBuffer buffer(kImageBufferWords);
    const std::pair<const char*, std::function<void()>> ops[] = {
        {"setPixel", [&] { screen.setPixel(at(1, 1)); }},
        {"clearPixel", [&] { screen.clearPixel(at(1, 1)); }},
        {"drawLine", [&] { screen.drawLine(at(1, 1), at(5, 5)); }},
        {"drawBox", [&] { screen.drawBox(at(1, 1), at(5, 5)); }},
        {"fillBox", [&] { screen.fillBox(at(1, 1), at(5, 5)); }},
        {"drawEllipse", [&] { screen.drawEllipse(at(50, 50), 10); }},
        {"saveBlock", [&] { screen.saveBlock(at(1, 1), at(5, 5), buffer); }},
        {"putBlock", [&] { screen.putBlock(at(1, 1), buffer, PutMode::copy); }},
    };
    for (const auto& [name, op] : ops) {
        screen.drawState().fracX = 3;
        screen.drawState().fracY = 250;
        screen.drawState().scale = 7;
        op();
        EXPECT_EQ(screen.drawState().fracX, 128) << name;
        EXPECT_EQ(screen.drawState().fracY, 128) << name;
        EXPECT_EQ(screen.drawState().scale, 7) << name;
    }
}

TEST_F(ScreenTest, RasterLineLeavesPenColourAndStateAlone) {
    screen.setPen(7, 8);
    screen.setDrawingColour(1);
    screen.drawState().fracX = 40;
    screen.rasterLine(0, 0, 2, 0, 2);
    EXPECT_EQ(region(0, 0, 3, 1), (Rows{"222"}));
    EXPECT_EQ(screen.penX(), 7);
    EXPECT_EQ(screen.penY(), 8);
    EXPECT_EQ(screen.drawingColour(), 1);
    EXPECT_EQ(screen.drawState().fracX, 40);
}

// The rule walked step by step over the whole line, every step tested against
// the screen: what the clipped walk must reproduce pixel for pixel.
void unclippedWalk(VideoMemory& video, long long x1, long long y1, long long x2, long long y2) {
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const long long dx = x2 - x1, dy = y2 - y1, adx = dx < 0 ? -dx : dx;
    const int sx = dx < 0 ? -1 : 1;
    const bool xMajor = dy < adx;
    const long long major = xMajor ? adx : dy, minor = xMajor ? dy : adx;
    long long e = 2 * minor - major, x = x1, y = y1;
    for (long long i = 0; i <= major; ++i) {
        if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight) video.pixel(int(x), int(y)) = 3;
        if (e < 0) {
            e += 2 * minor;
        } else {
            e += 2 * (minor - major);
            if (xMajor) ++y; else x += sx;
        }
        if (xMajor) x += sx; else ++y;
    }
}

TEST_F(ScreenTest, ClippedLinesPutEveryPixelWhereTheFullWalkPutsIt) {
    std::mt19937 random(12);
    HeadlessHost reference;
    // Most ends near the screen; some far enough that most of the walk is off it.
    for (int spread : {400, 5000, 200000}) {
        std::uniform_int_distribution<int> coordinate(-spread, spread);
        for (int n = 0; n < (spread > 10000 ? 150 : 1500); ++n) {
            const int x1 = coordinate(random) + 160, y1 = coordinate(random) + 100;
            const int x2 = coordinate(random) + 160, y2 = coordinate(random) + 100;
            screen.clearScreen();
            reference.video.pixels.fill(0);
            screen.rasterLine(x1, y1, x2, y2, 3);
            unclippedWalk(reference.video, x1, y1, x2, y2);
            ASSERT_EQ(host.video.pixels, reference.video.pixels)
                << "(" << x1 << ", " << y1 << ") to (" << x2 << ", " << y2 << ")";
        }
    }
}

TEST_F(ScreenTest, LinesAcrossTheWholeIntRangeDrawTheirVisiblePart) {
    screen.rasterLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 3);  // the diagonal through (0, 0)
    int diagonal = 0;
    for (int i = 0; i < kScreenHeight; ++i) diagonal += host.video.pixel(i, i) == 3;
    EXPECT_EQ(diagonal, 200);
    EXPECT_EQ(countPixels(3), 200);

    screen.clearScreen();
    // 2^32 - 1 steps right and one down: the step down falls at x 0, half way.
    screen.rasterLine(INT_MIN, 0, INT_MAX, 1, 2);
    EXPECT_EQ(region(0, 0, 3, 2), (Rows{"000", "222"}));
    EXPECT_EQ(countPixels(2), 320);

    screen.clearScreen();
    screen.rasterLine(INT_MAX, 50, INT_MIN, 50, 1);
    screen.rasterLine(100, INT_MIN, 100, INT_MAX, 1);
    EXPECT_EQ(countPixels(1), 320 + 200 - 1);
}

// Only the steps that can land on the screen are walked: at most a screen's
// width of them, wherever the ends lie (a line from -2^31 to 2^31 once walked
// all 2^32 steps).
TEST(LineWalk, CoversOnlyTheStepsThatCanShow) {
    std::mt19937 random(34);
    std::uniform_int_distribution<int> anywhere(INT_MIN, INT_MAX);
    for (int n = 0; n < 100000; ++n) {
        const LineWalk walk = lineWalk(anywhere(random), anywhere(random), anywhere(random), anywhere(random));
        ASSERT_LE(walk.last - walk.first, kScreenWidth) << n;
    }
    const LineWalk far = lineWalk(INT_MIN, 100, INT_MAX, 100);
    EXPECT_EQ(far.first, -static_cast<long long>(INT_MIN));
    EXPECT_EQ(far.last, far.first + kScreenWidth - 1);
    EXPECT_GT(lineWalk(0, 300, 319, 400).first, lineWalk(0, 300, 319, 400).last);  // wholly below
}

}  // namespace
}  // namespace tolimbo
