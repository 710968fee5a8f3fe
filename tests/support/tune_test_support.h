#pragma once
// A tune player on the headless host, and the timer arithmetic tests compare against.
#include <cmath>

#include "media/tune_player.h"
#include "platform/headless/headless_host.h"

namespace tolimbo {

constexpr double kTickMs = 2048.0 * 1000.0 / 1193182.0;

// Ticks a queued duration of `units` lasts.
constexpr long unitTicks(long units) { return units * 3 / 2; }
// A recorded time in whole ticks (recorded times are tick-exact).
inline long inTicks(double ms) { return std::lround(ms / kTickMs); }

struct TuneFixture {
    HeadlessHost host;
    TunePlayer player{host.platform()};
};

}  // namespace tolimbo
