/*
 * Renders each of the 60 glyphs, 30 upper case and then 30 lower case, on a fresh headless screen.
 * It copies a 56 x 60 corner of that screen, enlarged twice, into one RGB buffer, marking the
 * advance and the rows at 0, 31 and 47 below the origin in grey where the screen is background,
 * and writes the buffer as a PNG.
 */
#include "tools/common/glyph_sheet.h"

#include <cstdint>
#include <vector>

#include "media/draw_string.h"
#include "media/glyphs.h"
#include "platform/headless/headless_host.h"
#include "tools/common/png_writer.h"

namespace tolimbo {

bool writeGlyphSheet(const std::string& path) {
    // The sheet is 10 x 56 x 2 = 1120 pixels wide and 6 x 60 x 2 = 720 tall: three rows of ten for
    // each case.
    constexpr int kCellW = 56, kCellH = 60, kPerRow = 10, kScale = 2, kOrigin = 8;
    constexpr std::uint32_t kOutline = 0x404040;
    const int width = kPerRow * kCellW * kScale;
    const int height = 6 * kCellH * kScale;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width * height * 3), 0);
    for (int lower = 0; lower < 2; ++lower) {
        for (int index = 0; index < 30; ++index) {
            // Each glyph on a fresh play screen, so none inherits another's pen.
            HeadlessHost host;
            Screen screen(host.platform());
            screen.selectScreen(ScreenKind::graphics);
            screen.setGraphicsColours(0, 1);
            screen.clearScreen();
            drawString(screen, "s4bm=,=", kOrigin, kOrigin);
            // Lower case is drawn in colour 2 and upper case in colour 1.
            drawGlyph(screen, index, 16, lower ? 2 : 1, lower);
            const VideoMemory& video = host.video;
            const int advance = (lower ? kLowerWidths : kUpperWidths)[static_cast<std::size_t>(index)];
            // Lower-case glyph 23 goes to cellX 3 x 56 = 168 and cellY (3 + 2) x 60 = 300.
            const int cellX = (index % kPerRow) * kCellW, cellY = (lower * 3 + index / kPerRow) * kCellH;
            for (int y = 0; y < kCellH; ++y)
                for (int x = 0; x < kCellW; ++x) {
                    std::uint32_t colour = graphicsRgb(video, video.pixel(x, y));
                    // The outline box spans the advance across and 48 rows down from the origin.
                    const bool inCell = x >= kOrigin && x < kOrigin + advance && y >= kOrigin && y < kOrigin + 48;
                    const bool edge = inCell && (x == kOrigin || x == kOrigin + advance - 1 || y == kOrigin ||
                                                 y == kOrigin + 31 || y == kOrigin + 47);
                    // Only background pixels take the outline, so glyph pixels that overrun it
                    // stay visible.
                    if (video.pixel(x, y) == 0 && edge) colour = kOutline;
                    for (int dy = 0; dy < kScale; ++dy)
                        for (int dx = 0; dx < kScale; ++dx) {
                            // Each screen pixel fills a kScale x kScale block; the pixel at sheet
                            // column 1, row 0, with dx and dy both 0, starts at byte (0 x 1120 +
                            // 2) x 3 = 6.
                            const auto i = static_cast<std::size_t>(
                                (((cellY + y) * kScale + dy) * width + (cellX + x) * kScale + dx) * 3);
                            rgb[i] = static_cast<std::uint8_t>(colour >> 16);
                            rgb[i + 1] = static_cast<std::uint8_t>(colour >> 8);
                            rgb[i + 2] = static_cast<std::uint8_t>(colour);
                        }
                }
        }
    }
    return writeRgbPng(path, width, height, rgb);
}

}  // namespace tolimbo
