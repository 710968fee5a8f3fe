#pragma once
// The alphabet song: the 26 letters drawn as a grid, each the moment its
// syllable's note starts, every letter a click zone.
#include "pictures/canvas.h"

namespace tolimbo {

// Draws the letter grid (lowerCase 0 upper case, 1 lower case; colours cycle
// through 1..colourCycle) under palette 0 on the screen the caller cleared,
// while the song plays when songsOn is 1. Returns when the last note has
// started. Reads no input.
void alphabetSong(Canvas canvas, int lowerCase, int colourCycle, int songsOn);

}  // namespace tolimbo
