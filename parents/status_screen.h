#pragma once
// The status screen: the level and the main options, shown after a change and at start-up.
#include "platform/input.h"

namespace tolimbo {

struct Program;

// Draws the screen and waits for a key; returns that key.
KeyEntry showStatusScreen(Program& program);

}  // namespace tolimbo
