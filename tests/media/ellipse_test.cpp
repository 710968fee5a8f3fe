/*
 * Draws ellipses with Screen::drawEllipse, given a centre, a radius, and optionally a colour,
 * start and end angles in radians (negative meaning not given) and an aspect. With no aspect the
 * vertical radius is squeezed by 213/256, an aspect of 1 gives a round circle, and one above 1
 * keeps the vertical radius and divides the horizontal one. Pixels off the screen are skipped.
 * Out-of-range or non-numeric arguments end in Overflow or Illegal function call with nothing
 * drawn, and after a drawing the pen sits at the centre.
 */
#include <climits>
#include <limits>

#include "tests/support/screen_fixture.h"

namespace tolimbo {
namespace {

// This value serves as a half turn in the arc cases. Twice it is rejected as a start angle, while
// 6.2831 is accepted.
constexpr float kHalfTurn = 3.1418f;

// The outline of a radius-6 circle in its 13 x 11 box, 32 pixels in all.
const Rows kCircle6 = {
    "0000333330000",
    "0003000003000",
    "0030000000300",
    "3300000000033",
    "3000000000003",
    "3000000000003",
    "3000000000003",
    "3300000000033",
    "0030000000300",
    "0003000003000",
    "0000333330000",
};

// Without an aspect the vertical radius is squeezed by 213/256: 13 wide, 11 high.
TEST_F(ScreenTest, CircleOfRadiusSixIsThirteenWideElevenHigh) {
    screen.drawEllipse(at(20, 20), 6);
    EXPECT_EQ(region(14, 15, 13, 11), kCircle6);
    EXPECT_EQ(countPixels(3), 32);  // nothing outside the box
    EXPECT_EQ(screen.penX(), 20);
    EXPECT_EQ(screen.penY(), 20);
}

// Horizontally the width is 2 x 20 + 1 = 41. Vertically, 20 x 213 / 256 = 16.6 rounds to 17,
// giving 2 x 17 + 1 = 35 rows. The extent is found by scanning every pixel for colour 2.
TEST_F(ScreenTest, CircleOfRadiusTwentyIsFortyOneWideThirtyFiveHigh) {
    screen.drawEllipse(at(100, 100), 20, 2);
    int left = 320, right = -1, top = 200, bottom = -1;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (host.video.pixel(x, y) == 2) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    EXPECT_EQ(right - left + 1, 41);
    EXPECT_EQ(bottom - top + 1, 35);
    EXPECT_EQ(screen.drawingColour(), 2);
}

// An aspect above 1 swaps the axes: the vertical radius stays 6 and the
// horizontal one becomes 6/3.
TEST_F(ScreenTest, AspectAboveOneSwapsTheAxes) {
    // With aspect 3 the horizontal radius is 6 / 3 = 2, so the shape spans 5 columns and 13 rows.
    screen.drawEllipse(at(20, 20), 6, 1, -1, -1, 3.0);
    EXPECT_EQ(region(18, 14, 5, 13), (Rows{"01110", "01010", "01010", "10001", "10001", "10001", "10001", "10001",
                                           "10001", "10001", "01010", "01010", "01110"}));
    EXPECT_EQ(countPixels(1), 28);
}

TEST_F(ScreenTest, AspectOfOneDrawsARoundCircle) {
    screen.drawEllipse(at(20, 20), 4, 3, -1, -1, 1.0);
    EXPECT_EQ(region(16, 16, 9, 9), (Rows{"000333000", "033000330", "030000030", "300000003", "300000003", "300000003",
                                         "030000030", "033000330", "000333000"}));
}

struct ArcCase {
    const char* name;
    float start, end;  // < 0: not given
    Rows expected;     // around the centre, as kCircle6
};

// Angles run counter-clockwise from 3 o'clock, so 0 to a quarter turn gives the upper right. A
// start past the end wraps through 3 o'clock, and a missing start or end acts as 0 here.
TEST_F(ScreenTest, ArcsSelectOutlinePointsByPerimeterPosition) {
    const Rows upperRight = {"0000003330000", "0000000003000", "0000000000300", "0000000000033", "0000000000003",
                             "0000000000003", "0000000000000", "0000000000000", "0000000000000", "0000000000000",
                             "0000000000000"};
    const Rows rightHalf = {"0000003330000", "0000000003000", "0000000000300", "0000000000033", "0000000000003",
                            "0000000000003", "0000000000003", "0000000000033", "0000000000300", "0000000003000",
                            "0000003330000"};
    // The lower half is the full circle with its top five rows blanked.
    Rows lowerHalf(kCircle6.begin(), kCircle6.end());
    for (int i = 0; i < 5; ++i) lowerHalf[static_cast<std::size_t>(i)] = "0000000000000";
    lowerHalf[5] = "3000000000003";
    const ArcCase cases[] = {
        {"start and end", 0, 0.5f * kHalfTurn, upperRight},
        {"end only", -1, 0.5f * kHalfTurn, upperRight},
        // The end before the start: the arc passes through 3 o'clock.
        {"through 3 o'clock", 1.5f * kHalfTurn, 0.5f * kHalfTurn, rightHalf},
        {"start only", kHalfTurn, -1, lowerHalf},
        {"half turn to 0", kHalfTurn, 0, lowerHalf},
    };
    for (const auto& c : cases) {
        screen.clearScreen();
        screen.drawEllipse(at(20, 20), 6, 3, c.start, c.end);
        EXPECT_EQ(region(14, 15, 13, 11), c.expected) << c.name;
    }
}

// Centred at the origin, only the lower-right quarter falls on the screen: 9 pixels.
TEST_F(ScreenTest, EllipseOffTheScreenSkipsItsOffScreenPixels) {
    screen.drawEllipse(at(0, 0), 6);
    EXPECT_EQ(region(0, 0, 7, 6), (Rows{"0000003", "0000003", "0000033", "0000300", "0003000", "3330000"}));
    EXPECT_EQ(countPixels(3), 9);
}

// A start of two half turns, an end of 7 and a negative radius are each rejected with nothing
// drawn.
TEST_F(ScreenTest, EllipseArgumentsOutOfRangeAreIllegal) {
    EXPECT_EQ(fatalMessage([&] { screen.drawEllipse(at(20, 20), 6, 3, 2 * kHalfTurn, 1); }), "Illegal function call");
    EXPECT_EQ(fatalMessage([&] { screen.drawEllipse(at(20, 20), 6, 3, 1, 7); }), "Illegal function call");
    EXPECT_EQ(fatalMessage([&] { screen.drawEllipse(at(20, 20), -2); }), "Illegal function call");
    EXPECT_EQ(countPixels(3), 0);
    EXPECT_EQ(fatalMessage([&] { screen.drawEllipse(at(20, 20), 6, 3, 6.2831f, 0); }), "");
}

// Numbers beyond what the old machine could hold are errors, never undefined
// behaviour: a radius past 16 bits or an infinite aspect is an overflow, a
// value that is no number an illegal call.
TEST_F(ScreenTest, EllipseNumbersOutOfRangeAreErrors) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const float finf = std::numeric_limits<float>::infinity(), fnan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float radius;
        double start, end, aspect;
        const char* message;
    };
    // A radius or aspect that is too large or infinite overflows, and one that is no number is
    // illegal. Any bad start or end is an Illegal function call.
    const Case cases[] = {
        {"infinite radius", finf, -1, -1, 0, "Overflow"},
        {"huge radius", 1e30f, -1, -1, 0, "Overflow"},
        {"radius past 16 bits", 40000.0f, -1, -1, 0, "Overflow"},
        {"radius no number", fnan, -1, -1, 0, "Illegal function call"},
        {"aspect no number", 6, -1, -1, nan, "Illegal function call"},
        {"infinite aspect", 6, -1, -1, inf, "Overflow"},
        {"aspect past single precision", 6, -1, -1, 1e300, "Overflow"},
        {"start no number", 6, nan, -1, 0, "Illegal function call"},
        {"end past single precision", 6, 1, 1e300, 0, "Illegal function call"},
        {"infinite start", 6, inf, -1, 0, "Illegal function call"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fatalMessage([&] { screen.drawEllipse(at(20, 20), c.radius, 3, c.start, c.end, c.aspect); }),
                  c.message)
            << c.name;
    }
    EXPECT_EQ(countPixels(3), 0);
    // A radius of 32767 still fits in 16 bits, and an aspect of 1e30 fits in single precision.
    EXPECT_EQ(fatalMessage([&] { screen.drawEllipse(at(20, 20), 32767.0f, 3, -1, -1, 1e30); }), "");
}

// Centres at the ends of the int range draw no pixels and raise no error, yet the pen still moves
// to the centre.
TEST_F(ScreenTest, EllipseCentredNearTheEndsOfTheIntRangeDrawsNothing) {
    for (const Pt centre : {at(INT_MAX - 2, 100), at(INT_MIN + 2, 100), at(100, INT_MAX), at(INT_MIN, INT_MIN)}) {
        EXPECT_EQ(fatalMessage([&] { screen.drawEllipse(centre, 6, 3, -1, -1, 2.0); }), "");
        EXPECT_EQ(screen.penX(), centre.x);
    }
    EXPECT_EQ(countPixels(3), 0);
}

// Relative points are added to the pen. Going past INT_MAX or below INT_MIN is an Overflow, while
// a step back inside the range works.
TEST_F(ScreenTest, RelativePointPastTheIntRangeIsAnOverflow) {
    screen.setPen(INT_MAX, 10);
    EXPECT_EQ(fatalMessage([&] { screen.setPixel(step(1, 0)); }), "Overflow");
    screen.setPen(10, INT_MIN);
    EXPECT_EQ(fatalMessage([&] { screen.drawLine(step(0, -1), at(0, 0)); }), "Overflow");
    EXPECT_EQ(fatalMessage([&] { screen.drawEllipse(step(0, -1), 5); }), "Overflow");
    screen.setPen(INT_MAX, 10);
    EXPECT_EQ(fatalMessage([&] { screen.setPixel(step(-1, 0)); }), "");
    EXPECT_EQ(screen.penX(), INT_MAX - 1);
}

}  // namespace
}  // namespace tolimbo
