// Pixels, lines and boxes.
#include <algorithm>
#include <cstdlib>

#include "media/screen.h"

namespace tolimbo {

void Screen::setPixel(Pt p, int colour) {
    requireGraphics();
    p = resolve(p);
    movePen(p.x, p.y);
    colour_ = clampColour(colour);
    plot(p.x, p.y, colour_);
}

void Screen::clearPixel(Pt p) { setPixel(p, 0); }

// Midpoint rule, walked from the upper end point down; both ends drawn.
int Screen::lineRaster(int x1, int y1, int x2, int y2, int colour) {
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const long dx = static_cast<long>(x2) - x1;
    const long dy = static_cast<long>(y2) - y1;
    const int sx = dx < 0 ? -1 : 1;
    const long adx = std::labs(dx);
    const bool xMajor = dy < adx;
    const long major = xMajor ? adx : dy;
    const long minor = xMajor ? dy : adx;
    const auto c = static_cast<std::uint8_t>(clampColour(colour));
    VideoMemory& v = platform_.video;
    long e = 2 * minor - major;
    int x = x1, y = y1, plotted = 0;
    for (long i = 0; i <= major; ++i) {
        // Past the bottom or the far side nothing more can land on the screen.
        if (y >= kScreenHeight || (sx > 0 ? x >= kScreenWidth : x < 0)) break;
        if (onScreen(x, y)) {
            v.pixel(x, y) = c;
            ++plotted;
        }
        if (e < 0) {
            e += 2 * minor;
        } else {
            e += 2 * (minor - major);
            if (xMajor) ++y; else x += sx;
        }
        if (xMajor) x += sx; else ++y;
    }
    return plotted;
}

void Screen::rasterLine(int x1, int y1, int x2, int y2, int colour) {
    requireGraphics();
    if (int n = lineRaster(x1, y1, x2, y2, colour)) platform_.pacer.plotted(n);
}

// A relative second point counts from the first: the pen moves to each in turn
// and stays on the second.
void Screen::takeEnds(Pt& p1, Pt& p2, int colour) {
    requireGraphics();
    p1 = resolve(p1);
    movePen(p1.x, p1.y);
    p2 = resolve(p2);
    movePen(p2.x, p2.y);
    colour_ = clampColour(colour);
}

void Screen::drawLine(Pt p1, Pt p2, int colour) {
    takeEnds(p1, p2, colour);
    rasterLine(p1.x, p1.y, p2.x, p2.y, colour_);
}

void Screen::drawBox(Pt p1, Pt p2, int colour) {
    takeEnds(p1, p2, colour);
    int n = lineRaster(p1.x, p1.y, p2.x, p1.y, colour_) + lineRaster(p2.x, p1.y, p2.x, p2.y, colour_) +
            lineRaster(p2.x, p2.y, p1.x, p2.y, colour_) + lineRaster(p1.x, p2.y, p1.x, p1.y, colour_);
    if (n) platform_.pacer.plotted(n);
}

void Screen::fillBox(Pt p1, Pt p2, int colour) {
    takeEnds(p1, p2, colour);
    // Off-screen parts are skipped, as for lines.
    const int left = std::max(std::min(p1.x, p2.x), 0), right = std::min(std::max(p1.x, p2.x), kScreenWidth - 1);
    const int top = std::max(std::min(p1.y, p2.y), 0), bottom = std::min(std::max(p1.y, p2.y), kScreenHeight - 1);
    if (left > right || top > bottom) return;
    VideoMemory& v = platform_.video;
    for (int y = top; y <= bottom; ++y) {
        std::fill_n(&v.pixel(left, y), right - left + 1, static_cast<std::uint8_t>(colour_));
    }
    // Row by row as whole bytes, as fast as a block is copied: a band cleared
    // across the screen pops up rather than being drawn pixel by pixel.
    platform_.pacer.copied(left, right - left + 1, bottom - top + 1);
}

}  // namespace tolimbo
