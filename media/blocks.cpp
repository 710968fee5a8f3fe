// Saving screen blocks into image buffers and putting them back. The buffer is
// 16-bit words holding a byte stream, low byte first: the width in bits, the
// height, then the rows at 2 bits a pixel, leftmost pixel highest, each row
// padded to a whole byte.
#include <algorithm>
#include <string>

#include "media/fatal.h"
#include "media/screen.h"

namespace tolimbo {

namespace {

std::size_t wordsFor(int w, int h) {
    const std::size_t bytes = 4 + static_cast<std::size_t>(h) * static_cast<std::size_t>((w + 3) / 4);
    return (bytes + 1) / 2;
}

// Byte i of the pixel data (after the two header words).
std::uint8_t dataByte(const ImageBuffer& buffer, std::size_t i) {
    const std::uint16_t word = buffer[2 + i / 2];
    return static_cast<std::uint8_t>(i % 2 == 0 ? word & 0xFF : word >> 8);
}

void setDataByte(ImageBuffer& buffer, std::size_t i, std::uint8_t byte) {
    std::uint16_t& word = buffer[2 + i / 2];
    word = i % 2 == 0 ? static_cast<std::uint16_t>((word & 0xFF00) | byte)
                      : static_cast<std::uint16_t>((word & 0x00FF) | (byte << 8));
}

}  // namespace

void Screen::saveBlock(Pt p1, Pt p2, ImageBuffer& buffer) {
    requireGraphics();
    p1 = resolve(p1);
    movePen(p1.x, p1.y);
    p2 = resolve(p2);
    movePen(p2.x, p2.y);
    if (!onScreen(p1.x, p1.y) || !onScreen(p2.x, p2.y)) illegalFunctionCall("block off the screen");
    const int left = std::min(p1.x, p2.x), top = std::min(p1.y, p2.y);
    const int w = std::max(p1.x, p2.x) - left + 1, h = std::max(p1.y, p2.y) - top + 1;
    const std::size_t words = wordsFor(w, h);
    if (words > buffer.size()) {
        illegalFunctionCall("block of " + std::to_string(words) + " words in a buffer of " +
                            std::to_string(buffer.size()));
    }
    buffer[0] = static_cast<std::uint16_t>(w * 2);
    buffer[1] = static_cast<std::uint16_t>(h);
    const VideoMemory& v = platform_.video;
    const std::size_t rowBytes = static_cast<std::size_t>((w + 3) / 4);
    for (int row = 0; row < h; ++row) {
        for (std::size_t byte = 0; byte < rowBytes; ++byte) {
            std::uint8_t packed = 0;
            for (int k = 0; k < 4; ++k) {
                const int column = static_cast<int>(byte) * 4 + k;
                if (column < w) packed = static_cast<std::uint8_t>(packed | (v.pixel(left + column, top + row) << (6 - 2 * k)));
            }
            setDataByte(buffer, static_cast<std::size_t>(row) * rowBytes + byte, packed);
        }
    }
    // The padding byte of an odd-length block is left clear.
    if ((static_cast<std::size_t>(h) * rowBytes) % 2 != 0) setDataByte(buffer, static_cast<std::size_t>(h) * rowBytes, 0);
    // Reading the block took the old machine as long as putting it back.
    platform_.pacer.copied(left, w, h);
}

void Screen::putBlock(Pt topLeft, const ImageBuffer& buffer, PutMode mode) {
    requireGraphics();
    topLeft = resolve(topLeft);
    movePen(topLeft.x, topLeft.y);
    if (buffer.size() < 2) illegalFunctionCall("empty image buffer");
    const int w = buffer[0] / 2, h = buffer[1];
    if (w == 0 || h == 0 || wordsFor(w, h) > buffer.size()) illegalFunctionCall("image buffer holds no block");
    if (!onScreen(topLeft.x, topLeft.y) || !onScreen(topLeft.x + w - 1, topLeft.y + h - 1)) {
        illegalFunctionCall("block off the screen");
    }
    VideoMemory& v = platform_.video;
    const std::size_t rowBytes = static_cast<std::size_t>((w + 3) / 4);
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            const std::uint8_t byte = dataByte(buffer, static_cast<std::size_t>(row) * rowBytes + static_cast<std::size_t>(column / 4));
            const auto saved = static_cast<std::uint8_t>((byte >> (6 - 2 * (column % 4))) & 3);
            std::uint8_t& px = v.pixel(topLeft.x + column, topLeft.y + row);
            px = mode == PutMode::xorMode ? static_cast<std::uint8_t>(px ^ saved) : saved;
        }
    }
    platform_.pacer.copied(topLeft.x, w, h);
}

}  // namespace tolimbo
