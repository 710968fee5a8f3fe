#include "state/graphics_screen.h"

#include "media/fatal.h"

namespace tolimbo {

namespace {

[[noreturn]] void adapterMissing(Screen& screen) {
    screen.selectScreen(ScreenKind::text);
    screen.clearScreen();
    screen.printText("This program requires a Color Graphics Adaptor (CGA). ");
    screen.printText("It will not work on this computer.");
    fatalError("This program requires a Color Graphics Adaptor (CGA). It will not work on this computer.");
}

}  // namespace

void enterGraphicsScreen(Program& program) {
    Screen& screen = program.screen;
    screen.selectScreen(ScreenKind::graphics);
    screen.setGraphicsColours(0, 1);
    screen.clearScreen();
    if (program.options.mouseFlag == option::mousePresent) resetZones(program.zones);
    // The mode switch is the adapter check: a display that stays in text cannot play.
    if (screen.video().kind != ScreenKind::graphics) adapterMissing(screen);
}

}  // namespace tolimbo
