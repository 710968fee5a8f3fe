#pragma once
// A short demonstration of the host until the play loop takes its place:
// drawing at the watchable pace, text, keys, the mouse and a beep.
#include "platform/platform.h"

namespace tolimbo {

// Ends through ProgramExit (Esc or Alt-Q).
void runDemo(Platform& platform);

}  // namespace tolimbo
