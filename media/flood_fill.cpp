// Paint: fills the 4-connected area around the pen bounded by the border colour.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <deque>

#include "media/screen.h"

namespace tolimbo {

namespace {

struct Span {
    int y, left, right;
};

// Bytes equal to value in [from, from + n): eight at a time. A byte of x is
// zero exactly where the data equals value; t gets the high bit of exactly
// those bytes (no carry crosses a byte, as the low seven bits are added apart).
// A plain counting loop over bytes stays scalar at -O2 and took nine tenths of
// a whole-screen fill.
int countByte(const std::uint8_t* from, std::size_t n, std::uint8_t value) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t spread = 0x0101010101010101ULL * value;
    int count = 0;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, from + i, sizeof word);
        const std::uint64_t x = word ^ spread;
        const std::uint64_t t = ~(((x & kLow7) + kLow7) | x | kLow7);
        count += std::popcount(t);
    }
    for (; i < n; ++i) count += from[i] == value;
    return count;
}

}  // namespace

void Screen::floodFill(int paint, int border) {
    requireGraphics();
    colour_ = clampColour(paint);
    const auto p = static_cast<std::uint8_t>(colour_);
    const auto b = static_cast<std::uint8_t>(clampColour(border));
    VideoMemory& v = platform_.video;
    if (!onScreen(penX_, penY_) || v.pixel(penX_, penY_) == b) return;

    std::deque<Span> queue;
    int paintedSoFar = 0;
    // Extends a run from x to the nearest border pixels or screen edges, paints
    // it, and queues it for searching unless it was already all paint colour:
    // such a run stops the fill. Returns the run's right end and the pixels it
    // changed. Plain loops over one row, so the compiler keeps them tight.
    auto paintRun = [&](int x, int y, int& changed) {
        std::uint8_t* row = &v.pixel(0, y);
        int left = x;
        while (left > 0 && row[left - 1] != b) --left;
        const auto* end = static_cast<const std::uint8_t*>(std::memchr(row + x, b, static_cast<std::size_t>(kScreenWidth - x)));
        const int right = (end ? static_cast<int>(end - row) : kScreenWidth) - 1;
        const int length = right - left + 1;
        changed = length - countByte(row + left, static_cast<std::size_t>(length), p);
        if (changed > 0) {
            std::memset(row + left, p, static_cast<std::size_t>(length));
            queue.push_back({y, left, right});
        }
        return right;
    };
    // Reported run by run, so a paced host shows the paint spreading. Runs met
    // again from the row beside them change nothing and cost nothing: counted,
    // they would double the time of every fill.
    auto report = [&](int changed) {
        if (changed == 0) return;
        platform_.pacer.painted(changed, paintedSoFar);
        paintedSoFar += changed;
    };

    int changed = 0;
    paintRun(penX_, penY_, changed);
    report(changed);
    while (!queue.empty()) {
        const Span s = queue.front();
        queue.pop_front();
        for (int y : {s.y - 1, s.y + 1}) {
            if (y < 0 || y >= kScreenHeight) continue;
            const std::uint8_t* row = &v.pixel(0, y);
            for (int x = s.left; x <= s.right; ++x) {
                if (row[x] == b) continue;
                x = paintRun(x, y, changed);
                report(changed);
            }
        }
    }
}

}  // namespace tolimbo
