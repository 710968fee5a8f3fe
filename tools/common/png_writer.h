#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/video.h"

namespace tolimbo {

// Writes the screen as a person sees it: the graphics screen at 320x200 in its
// palette colours, or the text screen at 8x8 cells (640x200 or 320x200).
bool writeScreenPng(const VideoMemory& video, const std::string& path);
// Any RGB picture, 3 bytes a pixel, row by row (contact sheets, enlarged views).
bool writeRgbPng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb);
// The same with an alpha byte after each pixel's colour (icons with rounded corners).
bool writeRgbaPng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);
// The 64,000 pixel indices of the graphics screen, one byte each, row by row.
bool writeRawPixels(const VideoMemory& video, const std::string& path);

}  // namespace tolimbo
