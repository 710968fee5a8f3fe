/*
 * Implements Screen's screen kinds, colours, clearing and single-pixel plotting on the platform's
 * video memory, with pen resolution and the text attribute. Changing the screen kind or the text
 * width clears the screen. Clearing the graphics screen also resets the pen, the drawing colour
 * and the draw-string state through enterGraphicsState. Bad arguments go to illegalFunctionCall
 * and a pen overflow to fatalError; no status is returned.
 */
#include "media/screen.h"

#include <limits>

#include "media/fatal.h"

namespace tolimbo {

Screen::Screen(Platform& platform) : platform_(platform) {}

int Screen::width() const {
    // The graphics screen always counts 40 columns, whatever textWidth holds.
    return platform_.video.kind == ScreenKind::graphics ? 40 : platform_.video.textWidth;
}

std::uint8_t Screen::textAttr() const {
    // Foregrounds 16-31 blink; backgrounds show modulo 8.
    return static_cast<std::uint8_t>((foreground_ & 15) | ((backgroundText_ & 7) << 4) | (foreground_ >= 16 ? 0x80 : 0));
}

void Screen::requireGraphics() const {
    if (platform_.video.kind != ScreenKind::graphics) illegalFunctionCall("drawing on the text screen");
}

Pt Screen::resolve(Pt p) const {
    if (!p.relative) return p;
    // The sum is taken in long long so it cannot overflow before the range check: a pen at
    // 2147483000 moved by 1000 reaches fatalError rather than wrapping.
    const long long x = static_cast<long long>(penX_) + p.x, y = static_cast<long long>(penY_) + p.y;
    constexpr long long lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    if (x < lo || x > hi || y < lo || y > hi) fatalError("Overflow");
    return {static_cast<int>(x), static_cast<int>(y), false};
}

void Screen::movePen(int x, int y) {
    penX_ = x;
    penY_ = y;
    // A point given to a drawing operation ends any rotated draw-string walk.
    drawState_.fracX = 128;
    drawState_.fracY = 128;
}

void Screen::enterGraphicsState() {
    penX_ = 160;
    penY_ = 100;
    colour_ = 3;
    drawState_ = DrawState{};
}

void Screen::selectScreen(ScreenKind kind) {
    VideoMemory& v = platform_.video;
    // The same kind again does nothing, so the screen is not cleared.
    if (v.kind == kind) return;
    v.kind = kind;
    v.cursorVisible = false;
    clearScreen();
}

void Screen::setTextWidth(int columns) {
    // The width is checked before the kind, so widths other than 40 and 80 fail on either screen.
    if (columns != 40 && columns != 80) illegalFunctionCall("text width " + std::to_string(columns));
    VideoMemory& v = platform_.video;
    if (v.kind == ScreenKind::graphics) {
        // The graphics screen has 40 columns; 80 would need a mode this program has not got.
        if (columns != 40) illegalFunctionCall("text width 80 on the graphics screen");
        return;
    }
    // The same width again keeps the screen as it is.
    if (v.textWidth == columns) return;
    v.textWidth = columns;
    clearScreen();
}

void Screen::setTextColours(int foreground, int background) {
    if (platform_.video.kind != ScreenKind::text) illegalFunctionCall("text colours on the graphics screen");
    if (foreground < -1 || foreground > 31) illegalFunctionCall("foreground " + std::to_string(foreground));
    if (background < -1 || background > 15) illegalFunctionCall("background " + std::to_string(background));
    // -1 keeps the current value. Foregrounds 16-31 are kept whole, so textAttr can make them
    // blink.
    if (foreground >= 0) foreground_ = foreground;
    if (background >= 0) backgroundText_ = background;
}

void Screen::setGraphicsColours(int background, int palette) {
    requireGraphics();
    if (background < -1 || background > 15) illegalFunctionCall("background " + std::to_string(background));
    // There is no upper bound: only the low bit is stored, so 2 gives palette 0 and 3 gives
    // palette 1.
    if (palette < -1) illegalFunctionCall("palette " + std::to_string(palette));
    VideoMemory& v = platform_.video;
    if (background >= 0) v.background = static_cast<std::uint8_t>(background);
    if (palette >= 0) v.palette = static_cast<std::uint8_t>(palette & 1);
}

void Screen::clearScreen() {
    VideoMemory& v = platform_.video;
    if (v.kind == ScreenKind::graphics) {
        v.pixels.fill(0);
        enterGraphicsState();
    } else {
        // The text screen is cleared with the current attribute, so the background colour fills
        // every cell.
        v.cells.fill(TextCell{' ', textAttr()});
    }
    // The cursor returns home and the last-column flag is dropped.
    row_ = 1;
    column_ = 1;
    pending_ = false;
}

void Screen::plot(int x, int y, int colour) {
    requireGraphics();
    // An off-screen point is skipped and is not counted to the pacer.
    if (!onScreen(x, y)) return;
    // Colours are clamped to 0-3: -5 draws as 0 and 9 as 3.
    platform_.video.pixel(x, y) = static_cast<std::uint8_t>(clampColour(colour));
    platform_.pacer.plotted(1);
}

}  // namespace tolimbo
