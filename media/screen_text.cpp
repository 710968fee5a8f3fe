// Printing on either screen: the cursor with its pending state at the end of a
// row, the endings, tabs, and scrolling of rows 1-24.
#include <algorithm>
#include <cstring>
#include <string>

#include "media/fatal.h"
#include "media/screen.h"
#include "platform/font8x8.h"

namespace tolimbo {

namespace {
constexpr int kZone = 14;
constexpr int kScrollRows = 24;
}  // namespace

void Screen::moveCursor(int row, int column) {
    if (row < 1 || row > kTextRows || column < 1 || column > width()) {
        illegalFunctionCall("cursor " + std::to_string(row) + "," + std::to_string(column));
    }
    row_ = row;
    column_ = column;
    pending_ = false;
}

void Screen::drawCell(int row, int column, std::uint8_t ch) {
    VideoMemory& v = platform_.video;
    if (v.kind == ScreenKind::text) {
        v.cell(row, column) = TextCell{ch, textAttr()};
        return;
    }
    // The whole cell is rewritten: colour 3 on colour 0.
    const std::uint8_t* glyph = fontGlyph(ch);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            v.pixel((column - 1) * 8 + x, (row - 1) * 8 + y) = ((glyph[y] >> (7 - x)) & 1) ? 3 : 0;
        }
    }
    platform_.pacer.copied((column - 1) * 8, 8, 8);
}

void Screen::putChar(std::uint8_t ch) {
    if (pending_) newLine();
    drawCell(row_, column_, ch);
    // The last column leaves the cursor pending: only a further character wraps.
    if (column_ == width()) {
        pending_ = true;
    } else {
        ++column_;
    }
}

void Screen::newLine() {
    pending_ = false;
    column_ = 1;
    // Row 25 lies outside the scrolling area: a new line from it scrolls too
    // and comes back to row 24.
    if (row_ >= kScrollRows) {
        scrollUp();
        row_ = kScrollRows;
    } else {
        ++row_;
    }
}

void Screen::scrollUp() {
    VideoMemory& v = platform_.video;
    ++scrolls_;
    if (v.kind == ScreenKind::text) {
        auto rowStart = [&](int row) { return v.cells.begin() + (row - 1) * kTextStride; };
        std::copy(rowStart(2), rowStart(kScrollRows + 1), rowStart(1));
        std::fill(rowStart(kScrollRows), rowStart(kScrollRows + 1), TextCell{' ', textAttr()});
        return;
    }
    const int scrollBytes = kScrollRows * 8 * kScreenWidth;
    std::memmove(v.pixels.data(), v.pixels.data() + 8 * kScreenWidth, static_cast<std::size_t>(scrollBytes - 8 * kScreenWidth));
    std::memset(v.pixels.data() + scrollBytes - 8 * kScreenWidth, 0, 8 * kScreenWidth);
}

void Screen::printText(std::string_view text, Ending ending) {
    for (char c : text) putChar(static_cast<std::uint8_t>(c));
    switch (ending) {
        case Ending::newline:
            newLine();
            break;
        case Ending::none:
            break;
        case Ending::zone:
            // Blanks up to the next zone start; at least one, so a text ending on
            // a zone start gets a whole zone. The end of a row ends the zone too.
            do {
                putChar(' ');
            } while (!pending_ && (column_ - 1) % kZone != 0);
            break;
    }
}

std::string numberText(long value) {
    const std::string digits = std::to_string(value);
    return value < 0 ? digits + " " : " " + digits + " ";
}

void Screen::printNumber(long value, Ending ending) { printText(numberText(value), ending); }

void Screen::tabToColumn(int column) {
    const int w = width();
    if (column > w) column %= w;
    column = std::max(column, 1);
    // Pending counts as beyond the last column.
    if (pending_ || column_ > column) newLine();
    while (column_ < column) putChar(' ');
}

}  // namespace tolimbo
