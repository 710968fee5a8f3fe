#pragma once
// The display as the program sees it: plain video memory. The program's screen
// services write it; a host only presents it.
#include <array>
#include <cstdint>

namespace tolimbo {

enum class ScreenKind : std::uint8_t { text, graphics };

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 200;
constexpr int kTextRows = 25;
constexpr int kTextStride = 80;  // cells per row in memory, whatever the width shown

// One character cell of the text screen. attr: bits 0-3 foreground, bits 4-6
// background, bit 7 blink (foreground numbers 16-31).
struct TextCell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
};

struct VideoMemory {
    ScreenKind kind = ScreenKind::text;
    int textWidth = 80;                  // 40 or 80 columns on the text screen
    std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels{};  // indices 0-3
    std::array<TextCell, kTextStride * kTextRows> cells{};
    std::uint8_t palette = 1;            // 0: green/red/brown, 1: cyan/magenta/light grey
    std::uint8_t background = 0;         // 0-15: the colour index 0 shows
    // Text cursor as shown while the program reads a line (1-based).
    int cursorRow = 1;
    int cursorColumn = 1;
    bool cursorVisible = false;

    std::uint8_t& pixel(int x, int y) { return pixels[static_cast<std::size_t>(y * kScreenWidth + x)]; }
    std::uint8_t pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y * kScreenWidth + x)]; }
    TextCell& cell(int row, int column) { return cells[static_cast<std::size_t>((row - 1) * kTextStride + column - 1)]; }
    const TextCell& cell(int row, int column) const {
        return cells[static_cast<std::size_t>((row - 1) * kTextStride + column - 1)];
    }
};

// Standard CGA colours as 0xRRGGBB: the sixteen text colours, and the two
// 320x200 palettes (index 1-3; index 0 shows the background colour).
extern const std::uint32_t kCgaColours[16];
std::uint32_t graphicsRgb(const VideoMemory& video, std::uint8_t index);

}  // namespace tolimbo
