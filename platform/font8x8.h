#pragma once
// The character set of the display: 8x8 cells in the code page 437 layout,
// one byte per row, leftmost pixel in the highest bit. Used for text printed on
// the graphics screen and for presenting the text screen.
#include <cstdint>

namespace tolimbo {

const std::uint8_t* fontGlyph(std::uint8_t code);  // 8 bytes

}  // namespace tolimbo
