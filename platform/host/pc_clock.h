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

// How long a pause of `seconds` lasts in the window, called at `now` (seconds
// since midnight): up to the first tick at or after the stated time. So the
// pause keeps the old machine's tick rounding, but the clock's hundredths no
// longer decide it: a 0.05 s pause after a step is always the same length, and
// the walk keeps an even beat instead of one or two ticks at random.
double tickRoundedPause(double now, double seconds);

}  // namespace tolimbo
