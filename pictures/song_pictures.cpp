// The word pictures that are drawn by the songs, the fireworks and the number
// pictures.
#include "pictures/alphabet_song.h"
#include "pictures/fireworks.h"
#include "pictures/number_pictures.h"
#include "pictures/pictures.h"

namespace tolimbo {

void picAlphabet(Program& p) { alphabetSong(p, p.options.caseMode == 0 ? 0 : 1, 3, p.options.songsOn); }

void picFireworks(Program& p) { showFireworks(p); }

void picNumberWord(Program& p, int n) { showNumberPicture(p, n, 0, p.options.songsOn); }

}  // namespace tolimbo
