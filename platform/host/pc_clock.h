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

// How long a pause of `seconds` lasts in the window: the stated time rounded
// up to whole ticks of the PC's clock. So a short pause keeps the old
// machine's rounding (the fireworks' 0.02 s is one tick a frame), but the
// clock's phase no longer decides it: read from the hundredths, a 0.05 s
// pause lasted one tick or two at random, and the walk limped; now every step
// of it is the same length.
double tickRoundedPause(double seconds);

}  // namespace tolimbo
