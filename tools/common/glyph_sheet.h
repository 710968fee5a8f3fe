#pragma once
// Review sheets of the big letters: all 30 glyphs of one case, each on its own
// cell, on a cleared graphics screen.
#include "media/screen.h"

namespace tolimbo {

// Cells are 40 x 50 pixels, 8 to a row, in glyph order (A-Z, space, hyphen,
// apostrophe, period); the glyph's top-left corner is at the cell's (2, 4).
constexpr int kSheetCellWidth = 40;
constexpr int kSheetCellHeight = 50;
constexpr int kSheetColumns = 8;

// Clears the graphics screen and draws the sheet, upper case in colour 1 or
// lower case (lowerCase 1) in colour 2, at scale 4 and size 16.
void drawGlyphSheet(Screen& screen, int lowerCase);

}  // namespace tolimbo
