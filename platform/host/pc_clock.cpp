/*
 * Converts host seconds into the PC clock's reading at its last tick, and rounds pauses up to
 * whole ticks.
 */
#include "platform/host/pc_clock.h"

#include <algorithm>
#include <cmath>

namespace tolimbo {

TimeOfDay timeOfDayAtLastTick(double seconds) {
    // Floor to the last whole tick, then to hundredths of that tick's time; e.g. 1.0 s is tick 18,
    // at 0.9887 s, and reads 0.98.
    const double tick = std::floor(seconds * kClockTicksPerSecond);
    const auto hundredths = static_cast<long>(std::floor(tick * 100.0 / kClockTicksPerSecond));
    TimeOfDay t;
    t.hundredths = static_cast<int>(hundredths % 100);
    t.seconds = static_cast<int>(hundredths / 100 % 60);
    t.minutes = static_cast<int>(hundredths / 6000 % 60);
    t.hours = static_cast<int>(hundredths / 360000);
    return t;
}

double tickRoundedPause(double seconds) {
    if (!(seconds > 0)) return 0;
    // The 1e-9 stops a pause that is already whole ticks from gaining a tick through
    // floating-point error.
    return std::ceil(seconds * kClockTicksPerSecond - 1e-9) / kClockTicksPerSecond;
}

}  // namespace tolimbo
