#include "platform/video.h"

namespace tolimbo {

const std::uint32_t kCgaColours[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

std::uint32_t graphicsRgb(const VideoMemory& video, std::uint8_t index) {
    // Palette 0 at normal intensity: green, red, brown; palette 1: cyan, magenta, light grey.
    static const std::uint8_t palettes[2][3] = {{2, 4, 6}, {3, 5, 7}};
    if (index == 0) return kCgaColours[video.background & 15];
    return kCgaColours[palettes[video.palette & 1][(index & 3) - 1]];
}

}  // namespace tolimbo
