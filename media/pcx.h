#pragma once
// ZSoft PCX images for the 320x200 four-colour screen: 2 bits per pixel in one
// plane, run-length encoded. Read from bytes, drawn by the caller.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tolimbo {

constexpr std::size_t kPcxHeaderSize = 128;

struct PcxHeader {
    int manufacturer = 10;  // byte 0: 10 for every PCX file
    int version = 5;
    int encoding = 1;       // 1: run-length
    int bitsPerPixel = 2;
    int xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    int horizontalResolution = 0;  // offset 12: 320 for this screen
    int verticalResolution = 0;    // offset 14: 200
    std::array<std::uint8_t, 48> palette{};  // offset 16
    int planes = 1;                // offset 65
    int bytesPerLine = 0;          // offset 66

    int width() const { return xmax - xmin + 1; }
    int height() const { return ymax - ymin + 1; }
    // CGA reading of the palette: background is the high nibble of byte 0; bits 5-7
    // of byte 3 choose the palette (0, 1: palette 0; 2, 3: palette 1; +4 the same).
    int background() const { return palette[0] >> 4; }
    int cgaPalette() const {
        int bits = palette[3] >> 5;
        if (bits >= 4) bits -= 4;
        return bits >= 2 ? 1 : 0;
    }
};

// The header of a PCX file; nothing when the data is too short or byte 0 is not 10.
std::optional<PcxHeader> readPcxHeader(std::span<const std::uint8_t> data);

struct PcxImage {
    PcxHeader header;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width x height colour indices 0-3, row by row
};

// The whole image; nothing when it is not a run-length 2-bit one-plane image, or
// the data ends before the last row.
std::optional<PcxImage> decodePcx(std::span<const std::uint8_t> data);

inline std::span<const std::uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace tolimbo
