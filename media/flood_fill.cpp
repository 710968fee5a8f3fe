// Paint: fills the 4-connected area around the pen bounded by the border colour.
#include <deque>

#include "media/screen.h"

namespace tolimbo {

namespace {

struct Span {
    int y, left, right;
};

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
    // such a run stops the fill.
    auto paintRun = [&](int x, int y) {
        int left = x, right = x;
        while (left > 0 && v.pixel(left - 1, y) != b) --left;
        while (right < kScreenWidth - 1 && v.pixel(right + 1, y) != b) ++right;
        int changed = 0;
        for (int i = left; i <= right; ++i) {
            std::uint8_t& px = v.pixel(i, y);
            if (px != p) ++changed;
            px = p;
        }
        // Reported run by run, so a paced host shows the paint spreading. Runs
        // met again from the row beside them change nothing and cost nothing:
        // counted, they would double the time of every fill.
        if (changed > 0) {
            platform_.pacer.painted(changed, paintedSoFar);
            paintedSoFar += changed;
            queue.push_back({y, left, right});
        }
        return right;
    };

    paintRun(penX_, penY_);
    while (!queue.empty()) {
        const Span s = queue.front();
        queue.pop_front();
        for (int y : {s.y - 1, s.y + 1}) {
            if (y < 0 || y >= kScreenHeight) continue;
            for (int x = s.left; x <= s.right; ++x) {
                if (v.pixel(x, y) != b) x = paintRun(x, y);
            }
        }
    }
}

}  // namespace tolimbo
