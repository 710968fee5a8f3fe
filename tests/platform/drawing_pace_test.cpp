#include <gtest/gtest.h>

#include "platform/host/drawing_pace.h"

namespace tolimbo {

namespace {
// One second of work is 1,000 plotted pixels or 1,000 copied bytes; 0.1 s may
// run ahead; paint costs a quarter beyond 4,000 pixels.
constexpr PaceModel kModel{
    .plottedPixelsPerSecond = 1000,
    .copiedBytesPerSecond = 1000,
    .burstSeconds = 0.1,
    .paintFullPixels = 4000,
    .paintFarShare = 0.25,
};
}  // namespace

TEST(DrawingPace, DrawingFasterThanThePaceRestsForTheExcess) {
    DrawingPace pace(kModel);
    // The burst passes at once; the next 400 pixels cost 0.4 s.
    EXPECT_EQ(pace.plotted(100, 0.0), 0.0);
    EXPECT_NEAR(pace.plotted(400, 0.0), 0.4, 1e-9);
    // Having rested those 0.4 s the budget is even again.
    EXPECT_NEAR(pace.plotted(1, 0.4), 0.001, 1e-9);
}

TEST(DrawingPace, ARestDoesNotSaveUpMoreThanOneBurst) {
    DrawingPace pace(kModel);
    pace.plotted(0, 0.0);
    // Ten seconds of waiting for a key buy only the burst, not 10,000 pixels.
    EXPECT_EQ(pace.plotted(100, 10.0), 0.0);
    EXPECT_NEAR(pace.plotted(500, 10.0), 0.5, 1e-9);
}

TEST(DrawingPace, DrawingSlowerThanThePaceNeverRests) {
    DrawingPace pace(kModel);
    double rest = 0;
    for (int i = 0; i < 1000; ++i) rest += pace.plotted(9, i * 0.01);
    EXPECT_EQ(rest, 0.0);
}

TEST(DrawingPace, ABigFillIsChargedLessBeyondItsFirstPixels) {
    struct Case {
        int pixels, before;
        double plottedEquivalent;
    };
    const Case cases[] = {
        {100, 0, 100},           // well within the full-cost part
        {100, 3950, 50 + 12.5},  // straddles the limit
        {100, 4000, 25},         // all beyond it
        {320, 40000, 80},
        {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(paintedSeconds(kModel, c.pixels, c.before), c.plottedEquivalent / 1000)
            << c.pixels << " after " << c.before;
}

// A box or block is charged by rows, each the bytes (four pixels) it touches,
// not by its area as plotting: the band cleared after a typed letter must not
// cost seconds.
TEST(DrawingPace, CopiesAreChargedByTheBytesOfTheirRows) {
    struct Case {
        int left, width, rows, bytes;
    };
    const Case cases[] = {
        {0, 4, 1, 1},         // one whole byte
        {3, 2, 1, 2},         // two pixels straddling a byte boundary
        {8, 8, 8, 16},        // a character cell
        {0, 320, 41, 3280},   // a band across the screen
        {100, 31, 33, 264},   // 8 bytes a row: 100..130 touches bytes 25..32
        {5, 0, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(copiedSeconds(kModel, c.left, c.width, c.rows), c.bytes / 1000.0)
            << c.left << " " << c.width << "x" << c.rows;
    // The real model: the band cleared after a typed letter in a tenth of a
    // second, so a child typing two or three letters a second loses none.
    EXPECT_NEAR(copiedSeconds(kOldMachinePace, 0, 320, 41), 0.1025, 1e-9);
}

}  // namespace tolimbo
