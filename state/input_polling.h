#pragma once
// Reading the keyboard and the mouse without waiting, and waiting for the child.
#include "platform/platform.h"
#include "state/input_event.h"

namespace tolimbo {

// Returns at once. The mouse is asked first (unless mouseFlag is 2): a right press
// gives kind 3, else a left press kind 4. Otherwise one key: kind 1 or 2, or 0.
void pollInput(Platform& platform, int mouseFlag, InputEvent& event);

// Polls until something comes. Each empty poll tells the host the program is
// waiting for the person, then lets time pass.
void waitInput(Platform& platform, int mouseFlag, InputEvent& event);

}  // namespace tolimbo
