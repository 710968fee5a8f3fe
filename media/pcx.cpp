/*
 * Decodes run-length PCX data into 2-bit colour indices. readPcxHeader pulls the little-endian
 * fields out of the first 128 bytes. PcxDecoder checks them, sizes its pixel buffer and then
 * expands bytes fed to it in any split until the declared line bytes are all produced. decodePcx
 * feeds the whole buffer at once, while readPcxFile reads 16 KiB pieces until the decoder is
 * complete. Both give nothing unless the decoder completes.
 */
#include "media/pcx.h"

#include <algorithm>

namespace tolimbo {

namespace {

// Little-endian 16-bit field; the caller has already checked that the data holds the full header,
// so at + 1 is in range.
int word(std::span<const std::uint8_t> data, std::size_t at) { return data[at] | (data[at + 1] << 8); }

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

PcxDecoder::PcxDecoder(const PcxHeader& header) {
    const int width = header.width();
    const int height = header.height();
    if (header.encoding != 1 || header.bitsPerPixel != 2 || header.planes != 1) return;
    if (width <= 0 || height <= 0 || width > kPcxMaxWidth || height > kPcxMaxHeight) return;
    lineBytes_ = static_cast<std::size_t>(header.bytesPerLine);
    // Four pixels per byte, rounded up: a width of 5 needs 2 bytes and a width of 320 needs 80.
    usedBytes_ = static_cast<std::size_t>((width + 3) / 4);
    // Here accepted_ stays false, so feed ignores every byte and complete stays false.
    if (lineBytes_ < usedBytes_) return;
    total_ = lineBytes_ * static_cast<std::size_t>(height);
    image_ = PcxImage{header, width, height, {}};
    image_.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    accepted_ = true;
}

// `count` bytes of the line stream; runs may carry over from one line to the next.
void PcxDecoder::put(std::uint8_t byte, std::size_t count) {
    // Clamps a run to the bytes still owed, so a run past the image's end writes nothing: with 2
    // bytes left, a count of 63 becomes 2.
    count = std::min(count, total_ - produced_);
    for (; count > 0; --count, ++produced_) {
        const std::size_t row = produced_ / lineBytes_, column = produced_ % lineBytes_;
        if (column >= usedBytes_) continue;  // padding at the end of a line
        const std::size_t first = column * 4;
        // The last used byte of a line may hold fewer than four real pixels; the bits past the
        // width are dropped.
        for (std::size_t i = 0; i < 4 && first + i < static_cast<std::size_t>(image_.width); ++i) {
            const int shift = 6 - 2 * static_cast<int>(i);  // leftmost pixel in the two highest bits
            image_.pixels[row * static_cast<std::size_t>(image_.width) + first + i] =
                static_cast<std::uint8_t>((byte >> shift) & 3);
        }
    }
}

void PcxDecoder::feed(std::span<const std::uint8_t> bytes) {
    for (std::uint8_t b : bytes) {
        // Bytes after completion are left unread, which lets readPcxFile stop early.
        if (!accepted_ || produced_ == total_) return;
        // A count byte at the very end of one piece leaves pendingCount_ set, so its data byte is
        // taken from the next piece.
        if (pendingCount_ >= 0) {
            put(b, static_cast<std::size_t>(pendingCount_));
            pendingCount_ = -1;
        } else if ((b & 0xC0) == 0xC0) {
            // The low six bits are the run length: 0xC3 then 0x55 writes three bytes of pixels
            // 1,1,1,1. A count of 0 consumes its data byte and writes nothing.
            pendingCount_ = b & 0x3F;
        } else {
            put(b, 1);
        }
    }
}

std::optional<PcxImage> decodePcx(std::span<const std::uint8_t> data) {
    auto header = readPcxHeader(data);
    if (!header) return std::nullopt;
    PcxDecoder decoder(*header);
    decoder.feed(data.subspan(kPcxHeaderSize));
    if (!decoder.complete()) return std::nullopt;
    return decoder.take();
}

namespace {

// Pieces in which a file is read: a whole 320x200 image is seldom more than two.
constexpr std::size_t kReadPiece = 16 * 1024;

}  // namespace

std::optional<PcxImage> readPcxFile(Files& files, const std::string& name) {
    const auto headerBytes = files.read(name, 0, kPcxHeaderSize);
    if (!headerBytes) return std::nullopt;
    const auto header = readPcxHeader(asBytes(*headerBytes));
    if (!header) return std::nullopt;
    PcxDecoder decoder(*header);
    for (std::size_t at = kPcxHeaderSize; decoder.accepted() && !decoder.complete();) {
        const auto piece = files.read(name, at, kReadPiece);
        // A failed read or an empty piece before completion means the file is shorter than its
        // header declares.
        if (!piece || piece->empty()) return std::nullopt;  // ends before its last row: damaged
        decoder.feed(asBytes(*piece));
        at += piece->size();
    }
    if (!decoder.complete()) return std::nullopt;
    return decoder.take();
}

}  // namespace tolimbo
