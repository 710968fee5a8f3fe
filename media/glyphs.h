#pragma once
// The big letters: 60 filled outline glyphs, 32 pixels tall at scale 4.
#include <array>

#include "media/screen.h"

namespace tolimbo {

// Advance widths by glyph index (0-25 letters, 26 space, 27 hyphen, 28 apostrophe, 29 period).
extern const std::array<int, 30> kUpperWidths;
extern const std::array<int, 30> kLowerWidths;

// Draws glyph `index` (0-29) with its top-left corner at the pen, in `colour`,
// closed and filled; the pen ends where the glyph's fill started. `size` is the
// radius of the round upper-case letters (16, or 0 for straight letters only).
// `lowerCase` 1 selects the lower-case set, any other value the upper-case set.
void drawGlyph(Screen& screen, int index, int size, int colour, int lowerCase);

}  // namespace tolimbo
