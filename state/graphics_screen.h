#pragma once
// The play screen: 320x200, four colours, palette 1, black.
#include "state/program.h"

namespace tolimbo {

// Clears to a fresh graphics screen and, with a mouse, forgets the click zones of
// what was on it. Ends the program with the adapter message if the screen cannot
// be shown in graphics.
void enterGraphicsScreen(Program& program);
// The same for a caller that holds only the screen and the click zones
// (a picture that clears the screen); mouseFlag 1 when a mouse is present.
void enterGraphicsScreen(Screen& screen, ClickZoneTable& zones, int mouseFlag);

}  // namespace tolimbo
