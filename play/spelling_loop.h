#pragma once
// Level 6: the child types along one line at the bottom of the screen, and a
// line that spells a list word or a personal word brings up its picture.
#include "play/key_dispatch.h"
#include "state/program.h"
#include "state/spelling_state.h"

namespace tolimbo {

// Where the spelling loop begins: with a fresh line after a greeting, or where it
// stopped when the parents' controls changed nothing.
enum class SpellingEntry { start, loopStep };

// Runs the level until the child or a parent hands over to the parents' controls
// (Esc, "MENU", an extended key other than the songs and the left arrow);
// `request` then holds the key code.
void spellingLoop(Program& program, SpellingEntry entry);

// The key table of this level as a decision.
enum class SpellingKeyAction {
    ignore,
    childMenu,   // Esc, whatever escapeMode says
    erase,       // Backspace
    newLine,     // Enter
    checkLine,   // "/" with pictures off: compare the line once as if they were on
    character,   // a letter, or a space or punctuation after the first character
};
SpellingKeyAction spellingKeyAction(int code, const Options& options, const SpellingState& line);

}  // namespace tolimbo
