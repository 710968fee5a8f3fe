#include <gtest/gtest.h>

#include <array>

#include "platform/font8x8.h"
#include "platform/host/frame_image.h"

namespace tolimbo {
namespace {

constexpr std::uint32_t kBlue = 0x0000AA, kYellow = 0xFFFF55, kBlack = 0x000000, kGrey = 0xAAAAAA;

std::uint32_t at(const FrameImage& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(y * image.width + x)];
}

// The cell's 8x8 pixels as glyph rows: bit set where the foreground shows.
std::array<std::uint8_t, 8> cellBits(const FrameImage& image, int row, int column, std::uint32_t fg) {
    std::array<std::uint8_t, 8> bits{};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            if (at(image, (column - 1) * 8 + x, (row - 1) * 8 + y) == fg) bits[static_cast<std::size_t>(y)] |= 0x80 >> x;
        }
    }
    return bits;
}

std::array<std::uint8_t, 8> glyphBits(std::uint8_t ch) {
    std::array<std::uint8_t, 8> bits{};
    for (int y = 0; y < 8; ++y) bits[static_cast<std::size_t>(y)] = fontGlyph(ch)[y];
    return bits;
}

TEST(FrameImage, TextCellsShowTheirGlyphColoursCursorAndBlink) {
    VideoMemory v;
    v.kind = ScreenKind::text;
    v.cell(2, 3) = {'A', 0x1E};           // yellow on blue
    v.cell(25, 80) = {'q', 0x07};         // last cell, under the cursor
    v.cell(5, 1) = {'Z', 0x8E};           // blinking yellow on black
    v.cursorVisible = true;
    v.cursorRow = 25;
    v.cursorColumn = 80;
    FrameImage image;
    drawFrameImage(v, {true, true}, image);
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 200);
    EXPECT_EQ(cellBits(image, 2, 3, kYellow), glyphBits('A'));
    EXPECT_EQ(at(image, 2 * 8 + 7, 1 * 8 + 7), kBlue);  // the cell's background
    EXPECT_EQ(at(image, 2 * 8 + 8, 1 * 8), kBlack);     // the next cell's
    // The cursor fills the two bottom lines of its cell; the glyph shows above.
    std::array<std::uint8_t, 8> withCursor = glyphBits('q');
    withCursor[6] = withCursor[7] = 0xFF;
    EXPECT_EQ(cellBits(image, 25, 80, kGrey), withCursor);
    EXPECT_EQ(cellBits(image, 5, 1, kYellow), glyphBits('Z'));

    drawFrameImage(v, {false, false}, image);
    EXPECT_EQ(cellBits(image, 25, 80, kGrey), glyphBits('q'));
    EXPECT_EQ(cellBits(image, 5, 1, kYellow), (std::array<std::uint8_t, 8>{}));
    EXPECT_EQ(cellBits(image, 2, 3, kYellow), glyphBits('A'));  // no blink bit: always shown
}

TEST(FrameImage, ScreenSizesAndGraphicsColours) {
    VideoMemory v;
    v.kind = ScreenKind::text;
    v.textWidth = 40;
    FrameImage image;
    drawFrameImage(v, {}, image);
    EXPECT_EQ(image.width, 320);

    v.kind = ScreenKind::graphics;
    v.palette = 0;
    v.background = 1;
    v.pixel(319, 199) = 1;
    v.pixel(0, 0) = 3;
    drawFrameImage(v, {}, image);
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 200);
    EXPECT_EQ(at(image, 319, 199), 0x00AA00u);  // green in palette 0
    EXPECT_EQ(at(image, 0, 0), 0xAA5500u);      // brown
    EXPECT_EQ(at(image, 100, 100), kBlue);      // index 0 shows the background colour
}

}  // namespace
}  // namespace tolimbo
