// Pictures that grow at random: grass blade by blade, dots and lines; and
// the random whole numbers all the pictures take.
#include <cmath>

#include "media/draw_string.h"
#include "pictures/changing.h"

namespace tolimbo {

int randomBelow(Screen& screen, int n) {
    return static_cast<int>(std::floor(screen.nextRandom() * static_cast<float>(n)));
}

void picGrass(Canvas c) {
    Screen& s = c.screen;
    s.setGraphicsColours(-1, 0);
    const QuickStrokes quick(s);
    for (int i = 0; i < 300; ++i) {
        const int kind = randomBelow(s, 3);
        const int x = randomBelow(s, 319);
        const int y = 144 - randomBelow(s, 6);
        s.setPixel(at(x, y), 3);
        const int h = randomBelow(s, 10) + 35;
        // Up the blade, its tip bent one way or the other, and down again.
        switch (kind) {
        case 0:
            drawString(s, "c1;u=;m+2,-2;m+2,-6;r1;d6;d=", h, h);
            break;
        case 1:
            drawString(s, "c1;u=;m+2,+2;m+2,6;r1", h);
            drawString(s, "d=", h - 6);
            break;
        default:
            drawString(s, "c1;u=;m+2,-8;m+2,+8;d=", h, h);
            break;
        }
    }
}

void picDots(Canvas c) {
    Screen& s = c.screen;
    for (int i = 1; i <= 100; ++i) {
        const int x = randomBelow(s, 319);
        const int y = randomBelow(s, 150);
        s.setPixel(at(x, y), i % 3 + 1);
    }
}

void picLines(Canvas c) {
    Screen& s = c.screen;
    // Rounded as the screen rounds a coordinate given as a real: half to even.
    auto coordinate = [&](float scale) { return static_cast<int>(std::nearbyint(scale * s.nextRandom())); };
    for (int i = 1; i <= 15; ++i) {
        const int x1 = coordinate(319), y1 = coordinate(149);
        const int x2 = coordinate(319), y2 = coordinate(149);
        s.drawLine(at(x1, y1), at(x2, y2), i % 3 + 1);
    }
}

}  // namespace tolimbo
