#pragma once
// Writes 2-bit, one-plane, run-length PCX images: picture files for personal
// words and fixtures for the reader.
#include <cstdint>
#include <string>
#include <vector>

namespace tolimbo {

struct PcxPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;   // colour indices 0-3, row by row
    int horizontalResolution = 320;     // header fields the program checks
    int verticalResolution = 200;
    int background = 0;                 // 0-15
    int palette = 1;                    // CGA palette 0 or 1
};

// The file's bytes. Runs are cut at the end of every line, as common encoders do.
std::string encodePcx(const PcxPicture& picture);

}  // namespace tolimbo
