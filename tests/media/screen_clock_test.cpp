/*
 * Checks the screen's clock and pause against the headless host's settable time of day, and the
 * random number generator against fixed sequences. Each test sets the host time or uses the
 * starting generator state, calls the screen, then reads back the host's elapsed milliseconds or
 * the generator state.
 */
#include "tests/support/screen_fixture.h"

namespace tolimbo {
namespace {

TEST_F(ScreenTest, ClockGivesSecondsSinceMidnight) {
    host.setTimeOfDay(23, 59, 59, 99);
    // 23 h 59 min 59 s is 86399 seconds, and the 99 hundredths add 0.99, giving 86399.99.
    EXPECT_EQ(screen.secondsSinceMidnight(), 86399.99f);
    host.setTimeOfDay(0, 0, 1, 50);
    EXPECT_EQ(screen.secondsSinceMidnight(), 1.5f);
}

// A reading holds the time only to the hundredth: starting between two
// hundredths must not shorten the wait.
TEST_F(ScreenTest, PauseIsNeverShorterThanAsked) {
    // The offsets are in milliseconds and put the start anywhere inside one 10 ms hundredth. The
    // wait may overshoot by up to 20 ms but must never fall short.
    const double offsets[] = {0, 1, 5, 9.9};
    const float pauses[] = {0.01f, 0.1f, 0.055f, 1.0f, 2.5f};
    for (double offset : offsets) {
        for (float n : pauses) {
            host.setTimeOfDay(10, 0, 0);
            host.advanceMs(offset);
            const double start = host.elapsedMs();
            screen.pauseSeconds(n);
            const double waited = host.elapsedMs() - start;
            EXPECT_GE(waited, n * 1000.0 - 1e-6) << "offset " << offset << " pause " << n;
            EXPECT_LE(waited, n * 1000.0 + 20.0) << "offset " << offset << " pause " << n;
        }
    }
    const double start = host.elapsedMs();
    screen.pauseSeconds(0);
    EXPECT_EQ(host.elapsedMs(), start);
}

TEST_F(ScreenTest, PauseAcrossMidnightEndsAtOnce) {
    host.setTimeOfDay(23, 59, 58);
    const double start = host.elapsedMs();
    // Six seconds from 23:59:58 would run past midnight, so the check expects the pause to stop
    // after about the two seconds that are left.
    screen.pauseSeconds(6);
    EXPECT_NEAR(host.elapsedMs() - start, 2000.0, 10.0);
}

TEST_F(ScreenTest, RandomSequenceFromTheStartingState) {
    EXPECT_EQ(screen.randomState(), 327680u);
    // Each value is the new state divided by 2^24; for example, 1547971 / 16777216 is about
    // 0.0923.
    const std::pair<std::uint32_t, float> expected[] = {
        {1547971, 0.0922662615776062f}, {5541498, 0.3302990198135376f}, {7297877, 0.4349873661994934f},
        {1712324, 0.10206246376037598f}};
    for (const auto& [state, value] : expected) {
        EXPECT_EQ(screen.nextRandom(), value);
        EXPECT_EQ(screen.randomState(), state);
    }
}

// Bits 8-23 take the XOR of the double's two high words; bits 0-7 stay.
TEST_F(ScreenTest, ReseedKeepsTheLowByteAndTakesTheHighWordsOfTheValue) {
    screen.nextRandom();  // state 0x179EC3
    screen.reseedRandom(36000.5);  // words 0x9410 and 0x40E1
    // 0x9410 XOR 0x40E1 is 0xD4F1, placed above the kept low byte 0xC3.
    EXPECT_EQ(screen.randomState(), 0xD4F1C3u);
    EXPECT_EQ(screen.nextRandom(), 2659706 / 16777216.0f);
    EXPECT_EQ(screen.nextRandom(), 13583957 / 16777216.0f);
    screen.reseedRandom(-0.25);  // words 0x0000 and 0xBFD0
    EXPECT_EQ(screen.randomState(), (0xBFD0u << 8) | (13583957u & 0xFF));
}

}  // namespace
}  // namespace tolimbo
