// The PCX reader: whole, and fed in pieces as a picture file is read.
#include <cstddef>
#include <cstdint>
#include <span>

#include "media/pcx.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const auto whole = tolimbo::decodePcx(bytes);
    if (whole && (whole->width > tolimbo::kPcxMaxWidth || whole->height > tolimbo::kPcxMaxHeight ||
                  whole->pixels.size() != static_cast<std::size_t>(whole->width * whole->height)))
        __builtin_trap();
    const auto header = tolimbo::readPcxHeader(bytes);
    if (!header) return 0;
    tolimbo::PcxDecoder decoder(*header);
    // Pieces of 7 bytes: a run's count and data byte often fall in different pieces.
    for (std::size_t at = tolimbo::kPcxHeaderSize; at < size && !decoder.complete(); at += 7)
        decoder.feed(bytes.subspan(at, std::min<std::size_t>(7, size - at)));
    if (decoder.complete() != whole.has_value()) __builtin_trap();
    if (whole && decoder.take().pixels != whole->pixels) __builtin_trap();
    return 0;
}
