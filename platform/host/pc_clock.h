#pragma once
// The time of day as the PC's clock shows it: the clock advances only at the
// timer's tick, 1,193,182 / 65,536 times a second (about every 55 ms), and a
// reading gives the time of the last tick. The program's short pauses wait for
// the clock to move, so on a real screen they last as they did on the old
// machine (the fireworks' frames are one tick each).
#include "platform/clock.h"

namespace tolimbo {

constexpr double kClockTicksPerSecond = 1193182.0 / 65536.0;

// seconds: since midnight, 0 to under 86,400.
TimeOfDay timeOfDayAtLastTick(double seconds);

}  // namespace tolimbo
