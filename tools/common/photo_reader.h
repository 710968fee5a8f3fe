#pragma once
// Reads a parent's photo, PNG or JPEG, as 8-bit RGBA.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolimbo {

struct Photo {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // 4 bytes a pixel, row by row
};

// Far more than any camera gives; a header asking for more is refused before
// anything is reserved.
constexpr long long kMaxPhotoPixels = 50'000'000;

// The photo, or nothing with the reason in error ("not a PNG or JPEG image",
// "damaged JPEG image: ...").
std::optional<Photo> readPhoto(const std::string& path, std::string& error);

}  // namespace tolimbo
