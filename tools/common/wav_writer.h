#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace tolimbo {

// Writes mono 16-bit PCM samples as a WAV file.
bool writeWav(const std::string& path, std::span<const std::int16_t> samples, int sampleRate);

}  // namespace tolimbo
