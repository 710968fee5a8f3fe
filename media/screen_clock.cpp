// The clock, the pause and the random numbers.
#include <cstring>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "media/screen.h"

namespace tolimbo {

int Screen::timeInHundredths() {
    const TimeOfDay t = platform_.clock.now();
    return ((t.hours * 60 + t.minutes) * 60 + t.seconds) * 100 + t.hundredths;
}

float Screen::secondsSinceMidnight() {
    const TimeOfDay t = platform_.clock.now();
    return static_cast<float>((t.hours * 60 + t.minutes) * 60 + t.seconds) + static_cast<float>(t.hundredths) / 100.0f;
}

void Screen::pauseSeconds(float seconds) {
    if (!(seconds > 0)) return;
    if (platform_.clock.waitPause(seconds)) return;
    // Counted in whole hundredths, so no float rounding can cut the wait short.
    // A reading only says the time lies somewhere within its hundredth, so the
    // wait runs one hundredth beyond n: it never ends before n seconds have
    // passed. Across midnight the difference jumps and the wait ends at once.
    const double wanted = static_cast<double>(seconds) * 100.0 + 1.0;
    const int t0 = timeInHundredths();
    for (;;) {
        if (std::abs(timeInHundredths() - t0) >= wanted) return;
        platform_.clock.idle();
    }
}

void Screen::busyLoop(int passes) {
    if (passes > 0) platform_.pacer.countedLoop(passes);
}

void Screen::reseedRandom(double value) {
    // Bits 8-23 of the state take the XOR of the two high words of the double.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);  // the double's bytes, as the old runtime read them
    const auto w2 = static_cast<std::uint32_t>((bits >> 32) & 0xFFFF);
    const auto w3 = static_cast<std::uint32_t>((bits >> 48) & 0xFFFF);
    random_ = (random_ & 0xFF) | ((w2 ^ w3) << 8);
}

float Screen::nextRandom() {
    random_ = static_cast<std::uint32_t>((static_cast<std::uint64_t>(random_) * 214013 + 2531011) & 0xFFFFFF);
    return static_cast<float>(random_) / 16777216.0f;
}

}  // namespace tolimbo
