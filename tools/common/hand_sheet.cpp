/*
 * Lays the large and the small hand images in two grids on one RGB sheet, each cell headed by its
 * letter in the 8 x 8 font. Pixel indices become colours through graphicsRgb with palette 1 on a
 * black background, and the sheet is written as a PNG in which every pixel is scale x scale.
 * readHandLibrary fills the 26 letter slots from a picture library, leaving a slot empty when its
 * member is absent. writeBuiltHandSheet feeds two such reads to writeHandSheet.
 */
#include "tools/common/hand_sheet.h"

#include <fstream>
#include <iterator>

#include "media/picture_library.h"
#include "platform/font8x8.h"
#include "platform/video.h"
#include "tools/common/png_writer.h"

namespace tolimbo {

namespace {

constexpr int kLabel = 10;  // the letter's row above each hand

// width and height count unscaled sheet pixels, while rgb holds the scaled image; put fills the
// block for one sheet pixel.
struct Sheet {
    int width, height, scale;
    std::vector<std::uint8_t> rgb;
    void put(int x, int y, std::uint32_t colour) {
        for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx) {
                // With scale 2 and width 868, sheet pixel (1,0) starts at byte (0 x 1736 + 2) x 3
                // = 6.
                const std::size_t at = (static_cast<std::size_t>(y * scale + dy) * static_cast<std::size_t>(width * scale) +
                                        static_cast<std::size_t>(x * scale + dx)) * 3;
                rgb[at] = static_cast<std::uint8_t>(colour >> 16);
                rgb[at + 1] = static_cast<std::uint8_t>(colour >> 8);
                rgb[at + 2] = static_cast<std::uint8_t>(colour);
            }
    }
};

void drawCells(Sheet& sheet, const std::vector<std::optional<PcxImage>>& images, int top, int cellWidth,
               int cellHeight, int perRow) {
    VideoMemory palette;
    palette.palette = 1;
    palette.background = 0;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int left = static_cast<int>(i) % perRow * cellWidth;
        const int cellTop = top + static_cast<int>(i) / perRow * (cellHeight + kLabel);
        // Slot i is labelled with letter 'A' + i, so the vectors must run in alphabetical order.
        const std::uint8_t* glyph = fontGlyph(static_cast<std::uint8_t>('A' + i));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if (glyph[y] & (0x80 >> x)) sheet.put(left + 2 + x, cellTop + 1 + y, 0xFFFF55);
        // A missing image leaves a cell with only its label.
        if (!images[i]) continue;
        const PcxImage& image = *images[i];
        // Images are clipped to the cell, with 2 columns held back as a gap before the next cell.
        for (int y = 0; y < std::min(image.height, cellHeight); ++y)
            for (int x = 0; x < std::min(image.width, cellWidth - 2); ++x)
                sheet.put(left + x, cellTop + kLabel + y,
                          graphicsRgb(palette, image.pixels[static_cast<std::size_t>(y * image.width + x)]));
    }
}

}  // namespace

bool writeHandSheet(const std::string& path, const std::vector<std::optional<PcxImage>>& large,
                    const std::vector<std::optional<PcxImage>>& small, int scale) {
    constexpr int kLargeCell = 124, kLargeHeight = 126, kLargePerRow = 7;
    constexpr int kSmallCell = 63, kSmallHeight = 50, kSmallPerRow = 13;
    // Rows are rounded up: 26 large hands make 4 rows of 7, and 26 small hands make 2 rows of 13.
    const int largeRows = (static_cast<int>(large.size()) + kLargePerRow - 1) / kLargePerRow;
    const int smallRows = (static_cast<int>(small.size()) + kSmallPerRow - 1) / kSmallPerRow;
    // With 4 large rows, the small grid starts at 4 x 136 + 6 = 550, making the sheet 868 x 670
    // before scaling.
    const int smallTop = largeRows * (kLargeHeight + kLabel) + 6;
    Sheet sheet{std::max(kLargeCell * kLargePerRow, kSmallCell * kSmallPerRow),
                smallTop + smallRows * (kSmallHeight + kLabel), scale, {}};
    sheet.rgb.assign(static_cast<std::size_t>(sheet.width * scale) * static_cast<std::size_t>(sheet.height * scale) * 3,
                     0);
    drawCells(sheet, large, 0, kLargeCell, kLargeHeight, kLargePerRow);
    drawCells(sheet, small, smallTop, kSmallCell, kSmallHeight, kSmallPerRow);
    return writeRgbPng(path, sheet.width * scale, sheet.height * scale, sheet.rgb);
}

std::vector<std::optional<PcxImage>> readHandLibrary(const std::string& path, const char* extension) {
    std::vector<std::optional<PcxImage>> images(26);
    // An unreadable path yields no bytes, so the open below fails and all 26 slots stay empty.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto library = openPictureLibrary(asBytes(bytes));
    if (!library) return images;
    for (int letter = 0; letter < 26; ++letter) {
        const std::string name = std::string(1, static_cast<char>('A' + letter)) + "." + extension;
        auto entry = findLibraryMember(*library, name, 6);
        if (entry) images[static_cast<std::size_t>(letter)] = decodePcx(memberData(*library, *entry));
    }
    return images;
}

bool writeBuiltHandSheet(const std::string& path, int scale) {
    // The directory is fixed when the build is configured.
    const std::string dir = TOLIMBO_HAND_LIBRARIES;
    return writeHandSheet(path, readHandLibrary(dir + "/FSIGNLRG.GXL", "PCC"),
                          readHandLibrary(dir + "/FSIGNSML.GXL", "PCS"), scale);
}

}  // namespace tolimbo
