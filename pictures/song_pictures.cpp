// The word pictures that are drawn by the songs, the fireworks and the number
// pictures.
#include "pictures/alphabet_song.h"
#include "pictures/fireworks.h"
#include "pictures/number_pictures.h"
#include "pictures/pictures.h"

namespace tolimbo {

void picAlphabet(Canvas c, const PictureInputs& in) {
    alphabetSong(c, in.options.caseMode == option::upperCaseOnly ? LetterCase::upper : LetterCase::lower, 3, in.options.songsOn);
}

void picFireworks(Canvas c) { showFireworks(c); }

void picNumberWord(Canvas c, const PictureInputs& in, int n) { showNumberPicture(c, n, 0, in.options.songsOn); }

}  // namespace tolimbo
