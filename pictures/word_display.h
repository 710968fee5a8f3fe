#pragma once
// Big letters on the play screen: one glyph at the pen, a whole word laid out
// (centred on x 159 or from a left edge) with a click zone per character, and
// the level-1 screen that fills the screen with copies of one letter.
#include <string_view>

#include "pictures/canvas.h"

namespace tolimbo {

// Glyph index of a character: 0-25 letters (either case), 26 space, 27 hyphen,
// 28 apostrophe, 29 period; -1 for anything else (skipped by drawWord).
int glyphIndexOf(char c);

// Draws glyph state.letterIndex at the pen: upper case (upperWidths, upperColour)
// when caseMode is 0 or state.upperKey is 1, else lower case (lowerWidths,
// lowerColour); then restores state.drawColour as the drawing colour.
// Returns the advance of the glyph drawn.
int drawLetter(Canvas canvas);

// Writes `text` in big letters at y, centred on x 159 (centred) or from
// state.wordX (read and advanced past the text). Each drawn character gets a
// click zone, its advance goes into state.typedAdvances, and letters equal to
// state.highlightLetter are underlined. Ends with restoreColour as the drawing
// colour. A centred text too wide in upper case with caseMode 0 is drawn in
// mixed case; still too wide, it is not drawn at all.
void drawWord(Canvas canvas, std::string_view text, int y, bool centred, int upperColour, int lowerColour,
              int restoreColour);

// state.currentWord at state.wordY in state.upperColour / lowerColour, restoring state.drawColour.
void drawWordCentred(Canvas canvas);
void drawWordFromLeft(Canvas canvas);

// The level-1 screen for letter 0-25, on a cleared graphics screen: copies of
// the letter in a 3x3 grid by caseMode.
void showLetterScreen(Canvas canvas, int letter, int fingerSpellOn);

}  // namespace tolimbo
