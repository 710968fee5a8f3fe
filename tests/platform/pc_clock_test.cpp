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

TEST(PcClock, WindowPauseEndsAtTheFirstTickAtOrAfterTheStatedTime) {
    const double tick = 1 / kClockTicksPerSecond;
    const struct {
        double after;   // the call, seconds after a tick
        double pause;
        int ticks;      // the tick it ends on, counted from that tick
    } cases[] = {
        {0.0, 0.05, 1}, {0.004, 0.05, 1}, {0.045, 0.05, 2}, {0.0, 0.02, 1},
        {0.0, 0.1, 2},  {0.0, 0.4, 8},    {0.0, 1.0, 19},   {0.03, 0.03, 2},
    };
    for (const auto& c : cases) {
        const double tickStart = 36000 * kClockTicksPerSecond;  // a tick near 10:00
        const double now = std::floor(tickStart) * tick + c.after;
        const double end = now + tickRoundedPause(now, c.pause);
        EXPECT_NEAR(end, (std::floor(tickStart) + c.ticks) * tick, 1e-6) << c.after << " + " << c.pause;
        EXPECT_GE(end - now, c.pause - 1e-9);
    }
}

}  // namespace
}  // namespace tolimbo
