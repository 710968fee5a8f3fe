#pragma once
// The typing line of the spelling level: characters added at the pen along
// y 159, the last one taken away, the line drawn again or begun anew.
#include "state/program.h"

namespace tolimbo {

// Left x and top y of the typing line; the cursor bar and the letters' descenders
// reach below it to the bottom of the screen.
constexpr int kTypingLineY = 159;

// Discards the typed line: pen at x 0, no characters, no hands, no "/" check pending.
void startNewLine(Program& program);

// Adds typed character c (a letter, space, hyphen, apostrophe or period) at the
// pen: a capital in upper case, a small letter as caseMode decides, the others in
// the case of the letter before them. When the character would cross x 319 the
// line is full: the line is discarded, the character with it, and false returned.
bool addTypedCharacter(Program& program, char c);

// Takes the last character off the line and blacks out its place, with the hand
// it brought when every character of the line has one.
void eraseLastCharacter(Program& program);

// Draws play.currentWord from x 0 on the typing line; the pen ends after it and
// the line's character count becomes the word's length.
void redrawTypedWord(Program& program);

}  // namespace tolimbo
