/*
 * Writes mono 16-bit PCM samples as a WAV file: a 44-byte RIFF header followed by the samples,
 * every number stored little-endian through put16 and put32.
 */
#include "tools/common/wav_writer.h"

#include <fstream>

namespace tolimbo {

namespace {
// Low byte first, then high byte, as WAV requires; put32 builds on this by writing the low half
// before the high half.
void put16(std::ofstream& out, std::uint16_t v) {
    char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}
void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}
}  // namespace

bool writeWav(const std::string& path, std::span<const std::int16_t> samples, int sampleRate) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size counts everything after its own 8 bytes: 36 header bytes plus the data, so
    // 1000 samples give 2000 data bytes and a size of 2036.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);                                   // format chunk size
    put16(out, 1);                                    // PCM
    put16(out, 1);                                    // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate) * 2);  // bytes per second
    put16(out, 2);                                    // bytes per frame
    put16(out, 16);                                   // bits per sample
    out.write("data", 4);
    put32(out, dataBytes);
    for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
    // The stream's state covers every earlier write, so a failed open or any failed write makes
    // this false.
    return static_cast<bool>(out.flush());
}

}  // namespace tolimbo
