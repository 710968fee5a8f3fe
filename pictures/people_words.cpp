// The child's words written again in big letters: the full name, the sister's
// and brother's names, the relatives' titles, and the don't-walk sign.
#include "media/draw_string.h"
#include "pictures/people.h"
#include "pictures/word_display.h"
#include "state/graphics_screen.h"

namespace tolimbo {

namespace {

// Words written by these pictures become the current word, as the word
// display's own words do.
void writeCentred(Canvas c, const std::string& text, int y) {
    c.state.currentWord = text;
    drawWord(c, text, y, true, c.state.upperColour, c.state.lowerColour, c.state.drawColour);
}

}  // namespace

void picName(Canvas c, const PictureInputs& in) {
    writeCentred(c, personalText(in.personal, 1), 0);
    writeCentred(c, personalText(in.personal, 2), 45);
    writeCentred(c, personalText(in.personal, 3), 90);
}

void picSister(Canvas c, const PictureInputs& in) { writeCentred(c, personalText(in.personal, 6), 50); }
void picBrother(Canvas c, const PictureInputs& in) { writeCentred(c, personalText(in.personal, 7), 50); }

// A relative's name at the bottom gets its title above it.
void picAunt(Canvas c) { writeCentred(c, "Aunt", 50); }
void picUncle(Canvas c) { writeCentred(c, "Uncle", 50); }
void picGrandma(Canvas c) { writeCentred(c, "Grandma", 50); }

void picDontWalk(Canvas c, const PictureInputs& in) {
    // The sign stands alone on a cleared screen, the word at the bottom gone too.
    enterGraphicsScreen(c.screen, c.zones, in.options.mouseFlag);
    writeCentred(c, "don't", 90);
    writeCentred(c, "walk", 135);
}

}  // namespace tolimbo
