// A snowman in falling snow: each flake falls until it lands on the ground,
// or melts away on the snowman.
#include "media/draw_string.h"
#include "pictures/changing.h"

namespace tolimbo {

namespace {

// The snowman's widest ball spans x 127-193; his head's top is below where
// a flake over him stops. A flake is a dash three pixels wide.
constexpr int kSnowmanLeft = 126;
constexpr int kSnowmanRight = 193;
constexpr int kDashWidth = 3;
constexpr int kGround = 130;

void dash(Screen& s, int x, int y, int colour) {
    for (int i = 0; i < kDashWidth; ++i) s.setPixel(at(x + i, y), colour);
}

bool overSnowman(int x) { return x > kSnowmanLeft && x < kSnowmanRight; }

// Clear of him all the way down: the whole dash, not only its left end, lies
// outside his columns, so no flake falling past his side cuts into it.
bool besideSnowman(int x) { return x + kDashWidth - 1 <= kSnowmanLeft || x > kSnowmanRight; }

// One flake. Its dash sits 4 rows below y from its first fall on.
void fallingFlake(Screen& s) {
    int x = 0, y = 0;
    do {
        x = randomBelow(s, 299) + 10;
        y = randomBelow(s, 80) + 10;
    } while (y > 50 && overSnowman(x));  // no flake starts inside the snowman

    auto fall = [&] {
        dash(s, x, y + 8, 3);
        dash(s, x, y + 4, 0);
        y += 4;
    };
    dash(s, x, y, 3);
    dash(s, x, y + 4, 3);
    dash(s, x, y, 0);
    while (y < 56 && overSnowman(x)) fall();
    while (y < kGround && besideSnowman(x)) fall();
    if (y < kGround) dash(s, x, y + 4, 0);  // melted on the snowman
}

}  // namespace

void drawSnowman(Screen& s) {
    s.drawEllipse(at(153, 82), 3);
    s.drawEllipse(at(165, 82), 3);
    s.drawEllipse(at(159, 88), 2);
    s.drawEllipse(at(160, 130), 33, 3, -1, -1, 0.5);
    drawString(s, "p15,15");
    s.drawEllipse(at(160, 104), 25, 3, -1, -1, 0.5);
    drawString(s, "p15,15");
    s.drawEllipse(at(160, 86), 15, 3, -1, -1, 0.6);
    drawString(s, "br6;p15,15");
}

void picSnowman(Canvas c) {
    drawSnowman(c.screen);
    const QuickStrokes quick(c.screen);
    for (int i = 0; i < 180; ++i) fallingFlake(c.screen);
}

}  // namespace tolimbo
