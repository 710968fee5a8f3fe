#pragma once
// The play loop of levels 1-5: one letter, word or picture at a time.
#include "state/input_event.h"
#include "state/program.h"

namespace tolimbo {

// Polls away what came in while the last screen was being drawn: ordinary keys
// and mouse presses are dropped; an extended key (F8, Alt-H) is kept and returned.
InputEvent takeInputAfterDrawing(Program& program);

// Runs cycles until an event hands over to the parents' controls; `request`
// then holds its key code.
void playLoop(Program& program);

}  // namespace tolimbo
