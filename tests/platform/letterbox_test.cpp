#include <gtest/gtest.h>

#include "platform/host/letterbox.h"

namespace tolimbo {
namespace {

TEST(Letterbox, ScreenKeepsFourByThreeInAnyWindow) {
    EXPECT_EQ(fitFourByThree(1920, 1080), (ScreenArea{240, 0, 1440, 1080}));  // bars left and right
    EXPECT_EQ(fitFourByThree(800, 800), (ScreenArea{0, 100, 800, 600}));      // bars above and below
    EXPECT_EQ(fitFourByThree(1024, 768), (ScreenArea{0, 0, 1024, 768}));
    EXPECT_EQ(fitFourByThree(0, 600), (ScreenArea{}));
}

TEST(Letterbox, PointerBecomesDriverStepsOfTheScreenUnderIt) {
    const ScreenArea area{240, 0, 1440, 1080};  // 4.5 window pixels across, 5.4 down per screen pixel
    struct Case {
        int x, y, stepX, stepY;
    } cases[] = {
        {240, 0, 0, 0},           // top-left corner of the picture
        {244, 5, 0, 0},           // still inside the first pixel
        {245, 6, 2, 1},           // next pixel: two driver steps across
        {240 + 1439, 1079, 638, 199},
        {960, 540, 320, 100},     // centre
        {100, -20, 0, 0},         // on the bars: held at the edge
        {1900, 1200, 638, 199},
    };
    for (const Case& c : cases) {
        MousePosition p = pointerToDriverSteps(c.x, c.y, area);
        EXPECT_EQ(p.x, c.stepX) << c.x << "," << c.y;
        EXPECT_EQ(p.y, c.stepY) << c.x << "," << c.y;
    }
}

}  // namespace
}  // namespace tolimbo
