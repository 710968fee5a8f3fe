#pragma once
// Recognising the typed line: a list word of the line's first letter, or one of
// the child's personal words.
#include "state/program.h"

namespace tolimbo {

// Compares the typed line with the list words of its first letter, letters
// without regard to case and the first character not at all (every candidate
// begins with it). On the first match sets play.wordIndex (1-based) and
// play.currentWord to the list word and returns true.
bool matchTypedWord(Program& program);

// Compares the typed line with personal entries 1-22, the entries' letters taken
// in lower case. On the first match sets play.personalCursor to the entry number
// and play.currentWord to the entry as stored, and returns true.
bool matchPersonalWords(Program& program);

}  // namespace tolimbo
