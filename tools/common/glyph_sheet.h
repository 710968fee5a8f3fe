#pragma once
// The review sheet of the big letters.
#include <string>

namespace tolimbo {

// Writes a PNG of all 60 glyphs, upper case in colour 1 above lower case in
// colour 2, each enlarged twice on its own cell in glyph order (A-Z, space,
// hyphen, apostrophe, period), ten to a row. The glyph's advance and the 32- and
// 48-pixel heights are outlined, so a glyph leaving its cell shows.
bool writeGlyphSheet(const std::string& path);

}  // namespace tolimbo
