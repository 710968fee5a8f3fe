// An egg standing on its tip tips over onto its side.
#include <string_view>

#include "media/draw_string.h"
#include "pictures/motion.h"
#include "pictures/moving.h"

namespace tolimbo {

namespace {

// The outline from the tip at the pen, a quarter at a time: up the left side,
// over the top, down the right side and back to the tip.
constexpr std::string_view kEggOutline[4] = {
    "m-2,-0;m-8,-2;m-10,-6;m-6,-8;m-4,-8;m-2,-8;m-0,-6",
    "m+0,-6;m+2,-8;m+4,-8;m+6,-8;m+10,-6;m+8,-2;m+2,0",
    "m+2,+0;m+8,+2;m+10,+6;m+6,+8;m+4,+8;m+2,+8;m+0,+6",
    "m-0,+6;m-2,+8;m-4,+8;m-6,+8;m-10,+6;m-8,+2;m-2,0",
};

void drawEgg(Screen& s) {
    for (std::string_view quarter : kEggOutline) drawString(s, quarter);
}

}  // namespace

void picEgg(Canvas c) {
    Screen& s = c.screen;
    drawString(s, "c15;bm90,120");
    drawEgg(s);
    int x = 90, y = 120;
    // 30 steps of 3 degrees: each draws the egg turned further, then takes the
    // last one away by drawing it again in black.
    Motion motion(s);
    for (int a = -3; a >= -90; a -= 3) {
        const int oldY = y;
        y = a / 10 + 120;  // FIX: towards zero
        const int oldX = x;
        x += 1;
        const int oldAngle = a + 3;
        drawString(s, "c15;bm=,=;ta=", x, y, a);
        drawEgg(s);
        drawString(s, "c0;bm=,=;ta=", oldX, oldY, oldAngle);
        drawEgg(s);
        motion.step();
    }
    // Once more in full, mending what the last black outline took.
    drawString(s, "c15;bm=,=;ta=", x, y, -90);
    drawEgg(s);
    drawString(s, "ta0");
}

}  // namespace tolimbo
