#pragma once
// A cleared graphics screen on the headless host, for the benchmarks.
#include "media/screen.h"
#include "platform/headless/headless_host.h"

namespace tolimbo {

struct GraphicsBench {
    GraphicsBench() : screen(host.platform()) {
        screen.selectScreen(ScreenKind::graphics);
        screen.clearScreen();
    }
    HeadlessHost host;
    Screen screen;
};

}  // namespace tolimbo
