#pragma once
// What each event does in the play loop of levels 1-5.
#include "state/input_event.h"
#include "state/program.h"

namespace tolimbo {

// Where a branch of the dispatch leaves play: on with the next cycle, or over to
// the parents' controls with `request` holding the key code.
enum class LoopStep { nextCycle, parentsControls };

// The ordinary-key table as a decision, first matching row.
enum class KeyAction {
    ignore,          // anything else
    childMenu,       // Esc when escapeMode is 2
    pendingPicture,  // "/" with pictures off and a word shown without its picture
    digit,           // "0"-"9": number picture (and the word at levels 4-5)
    letter,          // "A"-"Z", "a"-"z": letter screen or word
};
KeyAction ordinaryKeyAction(int code, const Options& options, const PlayState& play);

LoopStep dispatchEvent(Program& program, const InputEvent& event);
LoopStep handleOrdinaryKey(Program& program, int code);
// F8, F9, F10 play their songs here; any other extended key goes to the parents' controls.
LoopStep handleFunctionKeys(Program& program, int scanCode);

// The right-click panel: the letter grid and the key buttons of the level. The
// play loop adds the digit row below them; the spelling level keeps that place
// for its typing line.
void showPanel(Program& program);

}  // namespace tolimbo
