#pragma once
// The alphabet song: the 26 letters drawn as a grid, each the moment its
// syllable's note starts, every letter a click zone.
#include "pictures/canvas.h"

namespace tolimbo {

enum class LetterCase { upper, lower };

// Draws the letter grid in the given case (colours cycle
// through 1..colourCycle) under palette 0 on the screen the caller cleared,
// while the song plays when songsOn is 1. Returns when the last note has
// started. Reads no input.
void alphabetSong(Canvas canvas, LetterCase letterCase, int colourCycle, int songsOn);

}  // namespace tolimbo
