#pragma once
// The key buttons of the on-screen panel, for a child without a keyboard.
#include "state/program.h"

namespace tolimbo {

// Prints the buttons of `level` on the graphics screen, each with a key zone
// around its label: "MENU", "ABC", "abc", "123" at levels 1-5; "MENU", "ENTER",
// "<---", "SPACE" at level 6.
void drawKeyPanel(Program& program, int level);

}  // namespace tolimbo
