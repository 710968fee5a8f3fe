// Pixels, lines and boxes.
#include <algorithm>
#include <cstdlib>

#include "media/screen.h"

namespace tolimbo {

long long minorSteps(long long minor, long long major, long long i) {
    if (major == 0) return 0;
    return static_cast<long long>((static_cast<__int128>(2 * minor) * i + major) / (2 * major));
}

namespace {

// The first step i at which the minor axis has stepped `wanted` times
// (m(i) >= wanted), or past the end when it never does.
long long firstStepWithMinor(long long minor, long long major, long long wanted) {
    if (wanted <= 0) return 0;
    if (minor == 0) return major + 1;
    // 2·minor·i + major >= 2·major·wanted, rounded up.
    const __int128 need = static_cast<__int128>(2 * major) * wanted - major;
    const __int128 den = 2 * static_cast<__int128>(minor);
    return static_cast<long long>((need + den - 1) / den);
}

}  // namespace

LineWalk lineWalk(int x1, int y1, int x2, int y2) {
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const long long dx = static_cast<long long>(x2) - x1;
    const long long dy = static_cast<long long>(y2) - y1;
    const long long adx = dx < 0 ? -dx : dx;
    const bool xMajor = dy < adx;
    const long long major = xMajor ? adx : dy;
    const long long minor = xMajor ? dy : adx;
    // Steps needed before each axis reaches the screen's near edge: y from the
    // top, x from the side the line comes from.
    const long long yNeeded = y1 < 0 ? -static_cast<long long>(y1) : 0;
    const long long xNeeded = dx < 0 ? (x1 >= kScreenWidth ? static_cast<long long>(x1) - (kScreenWidth - 1) : 0)
                                     : (x1 < 0 ? -static_cast<long long>(x1) : 0);
    const long long yFirst = xMajor ? firstStepWithMinor(minor, major, yNeeded) : yNeeded;
    const long long xFirst = xMajor ? xNeeded : firstStepWithMinor(minor, major, xNeeded);
    // And the last step before each passes the far edge: after it nothing more can show.
    const long long yBeyond = kScreenHeight - static_cast<long long>(y1);  // steps down to the row below the screen
    const long long xBeyond = dx < 0 ? static_cast<long long>(x1) + 1 : kScreenWidth - static_cast<long long>(x1);
    const long long yOut = xMajor ? firstStepWithMinor(minor, major, yBeyond) : yBeyond;
    const long long xOut = xMajor ? xBeyond : firstStepWithMinor(minor, major, xBeyond);
    LineWalk walk;
    walk.first = std::max(yFirst, xFirst);
    walk.last = std::min({major, yOut - 1, xOut - 1});
    return walk;
}

void Screen::setPixel(Pt p, int colour) {
    requireGraphics();
    p = resolve(p);
    movePen(p.x, p.y);
    colour_ = clampColour(colour);
    plot(p.x, p.y, colour_);
}

void Screen::clearPixel(Pt p) { setPixel(p, 0); }

// Midpoint rule, walked from the upper end point down; both ends drawn. After
// i steps along the major axis the minor axis has stepped m(i) times, where
// m(i) = floor((2·minor·i + major) / (2·major)), and the error is
// 2·minor·(i + 1) − major·(2·m(i) + 1). So the walk can start at the first step
// that may land on the screen, with exactly the position and error the full
// walk would have there: a line from far off the screen costs no more than
// the pixels it shows.
int Screen::lineRaster(int x1, int y1, int x2, int y2, int colour) {
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const LineWalk walk = lineWalk(x1, y1, x2, y2);
    if (walk.first > walk.last) return 0;
    const long long dx = static_cast<long long>(x2) - x1;
    const long long dy = static_cast<long long>(y2) - y1;
    const int sx = dx < 0 ? -1 : 1;
    const long long adx = dx < 0 ? -dx : dx;
    const bool xMajor = dy < adx;
    const long long major = xMajor ? adx : dy;
    const long long minor = xMajor ? dy : adx;
    const auto c = static_cast<std::uint8_t>(clampColour(colour));
    VideoMemory& v = platform_.video;
    const long long i0 = walk.first;
    const long long m0 = minorSteps(minor, major, i0);
    // Both stay within a step of the screen from here on, so int holds them.
    long long x = x1 + sx * (xMajor ? i0 : m0);
    long long y = y1 + (xMajor ? m0 : i0);
    long long e = static_cast<long long>(static_cast<__int128>(2 * minor) * (i0 + 1) -
                                         static_cast<__int128>(major) * (2 * m0 + 1));
    int plotted = 0;
    for (long long i = i0; i <= walk.last; ++i) {
        if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight) {
            v.pixel(static_cast<int>(x), static_cast<int>(y)) = c;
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
