#pragma once
// ZSoft PCX images for the 320x200 four-colour screen: 2 bits per pixel in one
// plane, run-length encoded. Read from bytes, drawn by the caller.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <span>
#include <string_view>
#include <vector>

#include "platform/files.h"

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

// The largest image decoded: the screen's. A header asking for more is no
// picture for this screen, and the decoder's memory never exceeds it.
constexpr int kPcxMaxWidth = 320;
constexpr int kPcxMaxHeight = 200;

// Decodes the run-length data that follows the header, fed in pieces as they
// are read, so that reading stops as soon as the image is complete: a file
// longer than its image is never read to its end. Its memory is the image's.
class PcxDecoder {
public:
    explicit PcxDecoder(const PcxHeader& header);
    // False when the header asks for an image this decoder does not take: not
    // run-length coded 2-bit pixels in one plane, larger than the screen, or
    // lines too short for their pixels.
    bool accepted() const { return accepted_; }
    // Takes the next bytes of the data; those after the image's end are ignored.
    void feed(std::span<const std::uint8_t> bytes);
    bool complete() const { return accepted_ && produced_ == total_; }
    // The image, once complete.
    PcxImage take() { return std::move(image_); }

private:
    void put(std::uint8_t byte, std::size_t count);

    PcxImage image_;
    bool accepted_ = false;
    std::size_t lineBytes_ = 0;
    std::size_t usedBytes_ = 0;  // of each line: the rest is padding
    std::size_t total_ = 0;      // bytes of all lines
    std::size_t produced_ = 0;
    int pendingCount_ = -1;      // a run's count byte came last: its data byte is next
};

// The whole image; nothing when it is not one the decoder takes, or the data
// ends before the last row.
std::optional<PcxImage> decodePcx(std::span<const std::uint8_t> data);

// A PCX file read header first, then only as far as the image it declares
// (in pieces, never the whole file); nothing when it cannot be read, is no
// image the decoder takes, or ends before its last row.
std::optional<PcxImage> readPcxFile(Files& files, const std::string& name);

inline std::span<const std::uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace tolimbo
