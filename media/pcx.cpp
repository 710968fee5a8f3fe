#include "media/pcx.h"

#include <algorithm>

namespace tolimbo {

namespace {

int word(std::span<const std::uint8_t> data, std::size_t at) { return data[at] | (data[at + 1] << 8); }

// Far beyond any picture of this screen; a header asking for more is damaged.
constexpr int kMaxSide = 4096;

}  // namespace

std::optional<PcxHeader> readPcxHeader(std::span<const std::uint8_t> data) {
    if (data.size() < kPcxHeaderSize || data[0] != 10) return std::nullopt;
    PcxHeader h;
    h.manufacturer = data[0];
    h.version = data[1];
    h.encoding = data[2];
    h.bitsPerPixel = data[3];
    h.xmin = word(data, 4);
    h.ymin = word(data, 6);
    h.xmax = word(data, 8);
    h.ymax = word(data, 10);
    h.horizontalResolution = word(data, 12);
    h.verticalResolution = word(data, 14);
    std::copy_n(data.begin() + 16, 48, h.palette.begin());
    h.planes = data[65];
    h.bytesPerLine = word(data, 66);
    return h;
}

std::optional<PcxImage> decodePcx(std::span<const std::uint8_t> data) {
    auto header = readPcxHeader(data);
    if (!header || header->encoding != 1 || header->bitsPerPixel != 2 || header->planes != 1)
        return std::nullopt;
    const int width = header->width();
    const int height = header->height();
    const int lineBytes = header->bytesPerLine;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || lineBytes * 4 < width)
        return std::nullopt;

    // Runs may carry over from one line to the next, so the lines are one stream.
    const std::size_t total = static_cast<std::size_t>(lineBytes) * static_cast<std::size_t>(height);
    // A byte pair of the data gives at most 63 bytes: a header asking for more
    // than the file can hold is damaged, and is refused before anything is reserved.
    if (total > (data.size() - kPcxHeaderSize) * 63) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(total);
    std::size_t at = kPcxHeaderSize;
    while (bytes.size() < total) {
        if (at >= data.size()) return std::nullopt;
        std::uint8_t b = data[at++];
        std::size_t count = 1;
        if ((b & 0xC0) == 0xC0) {
            if (at >= data.size()) return std::nullopt;
            count = b & 0x3F;
            b = data[at++];
        }
        count = std::min(count, total - bytes.size());
        bytes.insert(bytes.end(), count, b);
    }

    PcxImage image{*header, width, height, {}};
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* line = bytes.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(lineBytes);
        for (int x = 0; x < width; ++x) {
            int shift = 6 - 2 * (x % 4);  // leftmost pixel in the two highest bits
            image.pixels[static_cast<std::size_t>(y * width + x)] =
                static_cast<std::uint8_t>((line[x / 4] >> shift) & 3);
        }
    }
    return image;
}

}  // namespace tolimbo
