#pragma once
// Big letters on the play screen: one glyph at the pen, a whole word laid out
// (centred on x 159 or from a left edge) with a click zone per character, and
// the level-1 screen that fills the screen with copies of one letter.
#include <string_view>

#include "state/program.h"

namespace tolimbo {

// Glyph index of a character: 0-25 letters (either case), 26 space, 27 hyphen,
// 28 apostrophe, 29 period; -1 for anything else (skipped by drawWord).
int glyphIndexOf(char c);

// Draws glyph play.letterIndex at the pen: upper case (upperWidths, upperColour)
// when caseMode is 0 or play.upperKey is 1, else lower case (lowerWidths,
// lowerColour); then restores play.drawColour as the drawing colour.
// Returns the advance of the glyph drawn.
int drawLetter(Program& program);

// Writes `text` in big letters at y, centred on x 159 (centred) or from
// play.wordX (read and advanced past the text). Each drawn character gets a
// click zone, its advance goes into play.typedAdvances, and letters equal to
// play.highlightLetter are underlined. Ends with restoreColour as the drawing
// colour. A centred text too wide in upper case with caseMode 0 is drawn in
// mixed case; still too wide, it is not drawn at all.
void drawWord(Program& program, std::string_view text, int y, bool centred, int upperColour, int lowerColour,
              int restoreColour);

// play.currentWord at play.wordY in play.upperColour / lowerColour, restoring play.drawColour.
void drawWordCentred(Program& program);
void drawWordFromLeft(Program& program);

// The level-1 screen for letter 0-25, on a cleared graphics screen: copies of
// the letter in a 3x3 grid by caseMode.
void showLetterScreen(Program& program, int letter);

}  // namespace tolimbo
