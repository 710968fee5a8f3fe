/*
 * Draws lines, boxes, circles and text for the start-up demo straight into video memory, with
 * every pixel going through one clipping helper. Each drawing call tells the host's pacer how many
 * pixels it set, either in batches or per row or glyph, so drawing shows at the host's pace.
 * enterGraphics must come first to switch the video memory to graphics and clear it.
 */
#include "app/demo_drawing.h"

#include <cstdlib>

#include "platform/font8x8.h"

namespace tolimbo::demo {

namespace {

// Points off the 320x200-style screen are skipped, not wrapped. Only the low two bits of the
// colour are stored. Returns whether a pixel was set, so callers can count.
bool put(Platform& p, int x, int y, int colour) {
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return false;
    p.video.pixel(x, y) = static_cast<std::uint8_t>(colour & 3);
    return true;
}

}  // namespace

void enterGraphics(Platform& p) {
    p.video.kind = ScreenKind::graphics;
    p.video.palette = 1;
    p.video.background = 0;
    p.video.pixels.fill(0);
    p.video.cursorVisible = false;
}

// Integer error stepping covers all directions without division. The pacer hears of pixels while
// the line grows, not only at its end.
void line(Platform& p, int x1, int y1, int x2, int y2, int colour) {
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy, n = 0;
    for (;;) {
        n += put(p, x1, y1, colour);
        if (x1 == x2 && y1 == y2) break;
        int e2 = 2 * err;
        if (e2 >= dy) err += dy, x1 += sx;
        if (e2 <= dx) err += dx, y1 += sy;
        if (n % 8 == 0) p.pacer.plotted(8);
    }
    p.pacer.plotted(n % 8);
}

void box(Platform& p, int x1, int y1, int x2, int y2, int colour, bool filled) {
    if (!filled) {
        line(p, x1, y1, x2, y1, colour);
        line(p, x2, y1, x2, y2, colour);
        line(p, x2, y2, x1, y2, colour);
        line(p, x1, y2, x1, y1, colour);
        return;
    }
    // A filled box reports its pixels one row at a time.
    for (int y = y1; y <= y2; ++y) {
        int n = 0;
        for (int x = x1; x <= x2; ++x) n += put(p, x, y, colour);
        p.pacer.plotted(n);
    }
}

// Testing x²·25/36 + y² against r² squeezes x back to round. For example, with r = 10, x runs from
// -12 to 12, and (12, 0) gives 100, which is on the circle. The outline keeps points with d above
// (r-1)², a ring about one pixel thick.
void circle(Platform& p, int cx, int cy, int r, int colour, bool filled) {
    // Pixels are 5:6 (wide:tall) on a 4:3 screen: a round circle is 6/5 wider than tall in pixels.
    for (int y = -r; y <= r; ++y) {
        int n = 0;
        for (int x = -r * 6 / 5; x <= r * 6 / 5; ++x) {
            long d = (static_cast<long>(x) * 5 * x * 5) / 36 + static_cast<long>(y) * y;
            bool inside = d <= static_cast<long>(r) * r;
            bool edge = inside && d > static_cast<long>(r - 1) * (r - 1);
            if (filled ? inside : edge) n += put(p, cx + x, cy + y, colour);
        }
        p.pacer.plotted(n);
    }
}

void print(Platform& p, int row, int column, std::string_view text, int colour) {
    for (char c : text) {
        const std::uint8_t* glyph = fontGlyph(static_cast<std::uint8_t>(c));
        int x0 = (column - 1) * 8, y0 = (row - 1) * 8, n = 0;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                bool on = glyph[y] & (0x80 >> x);
                put(p, x0 + x, y0 + y, on ? colour : 0);
                // Only lit pixels count toward the pace, though unlit ones are cleared too.
                n += on;
            }
        }
        p.pacer.plotted(n);
        ++column;
    }
}

}  // namespace tolimbo::demo
