/*
 * Switches the screen to graphics, sets its colours, clears it and, when a mouse is present,
 * empties the click zones. The adapter check comes after all this: a screen still not in graphics
 * gets the message on the text screen, and the program ends through fatalError, which never
 * returns.
 */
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
    enterGraphicsScreen(program.screen, program.zones, program.options.mouseFlag);
}

void enterGraphicsScreen(Screen& screen, ClickZoneTable& zones, int mouseFlag) {
    screen.selectScreen(ScreenKind::graphics);
    screen.setGraphicsColours(0, 1);
    screen.clearScreen();
    if (mouseFlag == option::mousePresent) resetZones(zones);
    // The mode switch is the adapter check: a display that stays in text cannot play.
    if (screen.video().kind != ScreenKind::graphics) adapterMissing(screen);
}

}  // namespace tolimbo
