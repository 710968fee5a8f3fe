#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "media/screen.h"
#include "platform/headless/headless_host.h"
#include "platform/host/pc_clock.h"

namespace tolimbo {
namespace {

TEST(PcClock, ReadingShowsTheTimeOfTheLastTick) {
    struct Case {
        double seconds;
        int h, m, s, hundredths;
    } cases[] = {
        {0.0, 0, 0, 0, 0},
        {0.054, 0, 0, 0, 0},       // the first tick comes at 0.0549 s
        {0.055, 0, 0, 0, 5},
        {0.99, 0, 0, 0, 98},       // tick 18 at 0.9887 s
        {36000.0, 9, 59, 59, 97},  // 10 o'clock has not ticked yet
        {36000.04, 10, 0, 0, 3},
        {86399.99, 23, 59, 59, 96},
    };
    for (const Case& c : cases) {
        TimeOfDay t = timeOfDayAtLastTick(c.seconds);
        EXPECT_EQ((std::vector<int>{t.hours, t.minutes, t.seconds, t.hundredths}),
                  (std::vector<int>{c.h, c.m, c.s, c.hundredths}))
            << c.seconds;
    }
}

// A clock that reads as the PC's and lets 1 ms pass per idle().
class TickingClock : public Clock {
public:
    double seconds = 36000.0;
    TimeOfDay now() override { return timeOfDayAtLastTick(seconds); }
    void idle() override { seconds += 0.001; }
};

TEST(PcClock, ShortPauseWaitsForTheNextTickAsOnTheOldMachine) {
    // The fireworks' 62 frames each pause 0.02 s: a tick apiece, about 3.4 s,
    // not the 1.9 s that a clock reading real hundredths would give.
    HeadlessHost host;
    TickingClock clock;
    Platform p = host.platform();
    Platform ticking{p.video, p.keyboard, p.mouse, clock, p.pacer, p.speaker, p.files};
    Screen screen(ticking);
    const double start = clock.seconds;
    for (int frame = 0; frame < 62; ++frame) screen.pauseSeconds(0.02f);
    EXPECT_NEAR(clock.seconds - start, 62 / kClockTicksPerSecond, 0.06);
    // A stated pause still lasts its time, to within a tick.
    const double before = clock.seconds;
    screen.pauseSeconds(1.0f);
    EXPECT_NEAR(clock.seconds - before, 1.0, 1 / kClockTicksPerSecond);
}

// Whole ticks, never less than the stated time, whenever it is called: a
// walk's steps all take the same time.
TEST(PcClock, WindowPauseLastsTheStatedTimeRoundedUpToWholeTicks) {
    const double tick = 1 / kClockTicksPerSecond;
    const struct {
        double pause;
        int ticks;
    } cases[] = {{0.02, 1}, {0.05, 1}, {0.03, 1}, {0.055, 2}, {0.1, 2}, {0.4, 8}, {1.0, 19}, {0.0, 0}};
    for (const auto& c : cases) {
        const double pause = tickRoundedPause(c.pause);
        EXPECT_NEAR(pause, c.ticks * tick, 1e-9) << c.pause;
        EXPECT_GE(pause, c.pause - 1e-9);
    }
    EXPECT_NEAR(tickRoundedPause(tick), tick, 1e-12);  // a whole tick stays one
}

}  // namespace
}  // namespace tolimbo
