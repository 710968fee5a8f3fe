#pragma once
// Which word a letter brings up at the word levels, and showing it.
#include "state/program.h"

namespace tolimbo {

// Levels 2-5: shows word `wordIndex` of letter `letter`, chosen by wordRotation
// among the first wordsLimit - 1 words, or in place of word 1 the next personal
// word with that initial; then its picture when pictures are on.
void chooseListWord(Program& program, int letter);

// Shows the next personal word whose initial is keyText, continuing the search
// after the one offered last. personalCursor is its entry number, or 0 when none
// was offered.
void offerPersonalWord(Program& program);

// The picture of the personal word at personalCursor: its picture file, or the
// built-in picture, with the word written over it.
void showPersonalWordPicture(Program& program);

// "/" with pictures off: the picture left out for the word on screen.
void showPendingPicture(Program& program);

}  // namespace tolimbo
