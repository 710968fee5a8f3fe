#include <gtest/gtest.h>

#include "platform/host/window_pace.h"

namespace tolimbo {

namespace {
// A thousand plotted pixels a second, none ahead; frames of 0.1 s.
constexpr PaceModel kModel{
    .plottedPixelsPerSecond = 1000,
    .copiedBytesPerSecond = 1000,
    .burstSeconds = 0,
    .paintFullPixels = 4000,
    .paintFarShare = 1,
};
constexpr WindowPaceFigures kFigures{
    .frameSeconds = 0.1,
    .shortestRestSeconds = 0.01,
    .quickStrokeShare = 0.5,
    .busyLoopPassSeconds = 0.001,
};
}  // namespace

TEST(WindowPace, ShortRestsAreSavedUpAndQuickStrokesChargedTheirShare) {
    WindowPace w(kFigures, kModel);
    EXPECT_EQ(w.plotted(5, 0), 0);                 // 5 ms: not worth a rest yet
    EXPECT_NEAR(w.plotted(10, 0), 0.015, 1e-12);   // the saved 5 ms with these 10
    w.quickStrokes(true);
    EXPECT_NEAR(w.plotted(40, 0.015), 0.020, 1e-12);
    w.quickStrokes(false);
    EXPECT_NEAR(w.plotted(40, 0.035), 0.040, 1e-12);
    EXPECT_NEAR(w.countedLoop(250), 0.25, 1e-12);
}

TEST(WindowPace, TheScreenIsShownBeforeRestsAndAtWaitsAFrameApart) {
    WindowPace w(kFigures, kModel);
    EXPECT_TRUE(w.showBeforeRest());
    EXPECT_TRUE(w.showAtWait(0));
    w.shown(1.0);
    EXPECT_FALSE(w.showAtWait(1.05));
    EXPECT_TRUE(w.showAtWait(1.1));
}

TEST(WindowPace, AMotionIsShownAtItsStepsOnlyEachAFrameAfterTheLast) {
    WindowPace w(kFigures, kModel);
    EXPECT_EQ(w.motionStep(1.0), 0);  // the first step at once
    w.shown(1.0);
    EXPECT_TRUE(w.inMotion());
    // Between steps nothing is shown: not before a rest, not at a wait.
    EXPECT_FALSE(w.showBeforeRest());
    EXPECT_FALSE(w.showAtWait(5.0));
    EXPECT_NEAR(w.motionStep(1.03), 0.07, 1e-12);  // waits out the frame of the step before
    w.shown(1.1);
    EXPECT_EQ(w.motionStep(1.25), 0);  // drawing slower than the frames: no wait
    w.motionEnded();
    EXPECT_TRUE(w.showBeforeRest());
    EXPECT_TRUE(w.showAtWait(1.25));
    EXPECT_EQ(w.motionStep(1.26), 0);  // a new motion starts afresh
}

}  // namespace tolimbo
