/*
 * Turns video memory into an RGB frame. On a graphics screen, each pixel's two-bit value picks one
 * of four graphicsRgb colours. On a text screen, each cell's 8x8 font glyph is drawn in CGA
 * attribute colours, with blinking and the cursor. drawFrameImage sizes and zeroes the image
 * first, and both renderers rely on that.
 */
#include "platform/host/frame_image.h"

#include "platform/font8x8.h"

namespace tolimbo {

namespace {

void drawGraphics(const VideoMemory& video, FrameImage& image) {
    const std::uint32_t colours[4] = {graphicsRgb(video, 0), graphicsRgb(video, 1), graphicsRgb(video, 2),
                                      graphicsRgb(video, 3)};
    // Only the low two bits of a pixel choose its colour. image.pixels must already hold as many
    // entries as video.pixels.
    for (std::size_t i = 0; i < video.pixels.size(); ++i) image.pixels[i] = colours[video.pixels[i] & 3];
}

void drawText(const VideoMemory& video, int columns, BlinkPhase phase, FrameImage& image) {
    for (int row = 1; row <= kTextRows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            const TextCell& cell = video.cell(row, column);
            const std::uint8_t* glyph = fontGlyph(cell.ch);
            // The attribute's low nibble is the foreground and bits 4-6 the background. With bit 7
            // set, the off phase draws the glyph in the background colour, hiding it.
            std::uint32_t fg = kCgaColours[cell.attr & 15];
            const std::uint32_t bg = kCgaColours[(cell.attr >> 4) & 7];
            if ((cell.attr & 0x80) && !phase.textOn) fg = bg;
            // The cursor is the two bottom lines of its cell, as on the colour adapter.
            const bool cursorHere = video.cursorVisible && phase.cursorOn && row == video.cursorRow &&
                                    column == video.cursorColumn;
            for (int y = 0; y < 8; ++y) {
                std::uint8_t bits = glyph[y];
                if (cursorHere && y >= 6) bits = 0xFF;
                std::uint32_t* out = &image.pixels[static_cast<std::size_t>(((row - 1) * 8 + y) * image.width +
                                                                           (column - 1) * 8)];
                for (int x = 0; x < 8; ++x) out[x] = (bits & (0x80 >> x)) ? fg : bg;
            }
        }
    }
}

}  // namespace

void drawFrameImage(const VideoMemory& video, BlinkPhase phase, FrameImage& image) {
    const bool text = video.kind == ScreenKind::text;
    // Any text width other than 40 is shown as 80 columns.
    const int columns = video.textWidth == 40 ? 40 : 80;
    image.width = text ? columns * 8 : kScreenWidth;
    image.height = text ? kTextRows * 8 : kScreenHeight;
    image.pixels.assign(static_cast<std::size_t>(image.width * image.height), 0);
    if (text) {
        drawText(video, columns, phase, image);
    } else {
        drawGraphics(video, image);
    }
}

}  // namespace tolimbo
