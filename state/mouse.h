#pragma once
// The mouse as play uses it: presence, the pointer, and presses since the last look.
#include "platform/input.h"
#include "state/input_event.h"

namespace tolimbo {

// 1 when a mouse answers the reset, 2 when none.
int detectMouse(Mouse& mouse);
void showMousePointer(Mouse& mouse);
void hideMousePointer(Mouse& mouse);

// Reads (and so clears) the press counters of all three buttons. A right press
// since the last poll gives kind 3, else a left press kind 4, with the pointer's
// position now in screen pixels (the driver counts 640 steps across). Without a
// press the event is left as it was.
void pollMouse(Mouse& mouse, InputEvent& event);

}  // namespace tolimbo
