#include <gtest/gtest.h>

#include "platform/host/drawing_pace.h"

namespace tolimbo {

TEST(DrawingPace, DrawingFasterThanThePaceRestsForTheExcess) {
    DrawingPace pace(1000, 100);
    // The burst passes at once; the next 400 pixels cost 0.4 s.
    EXPECT_EQ(pace.charge(100, 0.0), 0.0);
    EXPECT_NEAR(pace.charge(400, 0.0), 0.4, 1e-9);
    // Having rested those 0.4 s the budget is even again.
    EXPECT_NEAR(pace.charge(1, 0.4), 0.001, 1e-9);
}

TEST(DrawingPace, ARestDoesNotSaveUpMoreThanOneBurst) {
    DrawingPace pace(1000, 100);
    pace.charge(0, 0.0);
    // Ten seconds of waiting for a key buy only the burst, not 10,000 pixels.
    EXPECT_EQ(pace.charge(100, 10.0), 0.0);
    EXPECT_NEAR(pace.charge(500, 10.0), 0.5, 1e-9);
}

TEST(DrawingPace, DrawingSlowerThanThePaceNeverRests) {
    DrawingPace pace(1000, 100);
    double rest = 0;
    for (int i = 0; i < 1000; ++i) rest += pace.charge(9, i * 0.01);
    EXPECT_EQ(rest, 0.0);
}

TEST(DrawingPace, ABigFillIsChargedLessBeyondItsFirstPixels) {
    struct Case {
        int pixels, before;
        double charge;
    };
    const Case cases[] = {
        {100, 0, 100},           // well within the full-cost part
        {100, 3950, 50 + 12.5},  // straddles the limit
        {100, 4000, 25},         // all beyond it
        {320, 40000, 80},
        {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(paintCharge(c.pixels, c.before, 4000, 0.25), c.charge) << c.pixels << " after " << c.before;
}

}  // namespace tolimbo
