/*
 * Draws the status screen from the current options and returns the next key. The parents' controls
 * dispatch that key again when it is extended.
 */
#include "parents/status_screen.h"

#include "parents/key_wait.h"
#include "parents/option_texts.h"
#include "parents/text_rows.h"
#include "state/program.h"

namespace tolimbo {

KeyEntry showStatusScreen(Program& program) {
    Screen& s = program.screen;
    const Options& o = program.options;
    openTextScreen(s, 15, 2);
    printAt(s, 5, 10, 15, 2, "You are in level ", Ending::none);
    // The number continues the label's row, which was printed with no line end.
    s.printNumber(o.level, Ending::newline);
    printAt(s, 7, 10, 15, 2, levelText(o.level));
    // Above level 1 the letters of words come in both cases whatever was chosen.
    printAt(s, 10, 10, 15, 2,
            o.caseMode == option::lowerCaseOnly && o.level > 1 ? "Set for lower case, but both are used for this level. "
                                            : caseText(o.caseMode));
    printAt(s, 12, 10, 15, 2, picturesText(o.picturesOn));
    printAt(s, 18, 10, 15, 2, "Hit the Alt key and the H key at any time if you want help. ", Ending::none);
    printAt(s, 23, 20, 0, 4, "HIT ANY KEY TO CONTINUE", Ending::none);
    // Sets the colours back to the body's colours, after the prompt's own colours, before waiting
    // for the key.
    s.setTextColours(15, 2);
    return waitForKey(program.platform);
}

}  // namespace tolimbo
