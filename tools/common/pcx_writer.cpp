/*
 * Encodes a PcxPicture as one-plane, 2-bit PCX: a 128-byte header, then each row packed four
 * pixels to a byte and run-length encoded on its own, so no run crosses a row.
 */
#include "tools/common/pcx_writer.h"

namespace tolimbo {

namespace {

void putWord(std::string& out, std::size_t at, int value) {
    out[at] = static_cast<char>(value & 0xFF);
    out[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

}  // namespace

std::string encodePcx(const PcxPicture& picture) {
    std::string out(128, '\0');
    // Four pixels go to a byte and the count is rounded up to an even number, so width 10 needs 3
    // bytes and gets 4.
    const int lineBytes = ((picture.width + 7) / 8) * 2;  // even, as the format asks
    out[0] = 10;
    out[1] = 5;
    out[2] = 1;
    out[3] = 2;
    putWord(out, 8, picture.width - 1);
    putWord(out, 10, picture.height - 1);
    putWord(out, 12, picture.horizontalResolution);
    putWord(out, 14, picture.verticalResolution);
    out[16] = static_cast<char>(picture.background << 4);
    out[19] = static_cast<char>((picture.palette == 1 ? 2 : 0) << 5);
    out[65] = 1;
    putWord(out, 66, lineBytes);
    putWord(out, 68, 1);
    for (int y = 0; y < picture.height; ++y) {
        std::vector<std::uint8_t> line(static_cast<std::size_t>(lineBytes), 0);
        for (int x = 0; x < picture.width; ++x) {
            int value = picture.pixels[static_cast<std::size_t>(y * picture.width + x)] & 3;
            // The leftmost pixel takes the top two bits, so x = 1 with value 3 sets 0x30.
            line[static_cast<std::size_t>(x / 4)] |= static_cast<std::uint8_t>(value << (6 - 2 * (x % 4)));
        }
        for (std::size_t i = 0; i < line.size();) {
            std::size_t run = 1;
            while (i + run < line.size() && run < 63 && line[i + run] == line[i]) ++run;
            // A count byte has its top two bits set, so a single data byte with both bits set must
            // be preceded by a count of 1. Runs stop at 63, the most that six bits hold.
            if (run > 1 || (line[i] & 0xC0) == 0xC0) out += static_cast<char>(0xC0 | run);
            out += static_cast<char>(line[i]);
            i += run;
        }
    }
    return out;
}

}  // namespace tolimbo
