// The night sky: a crescent moon, stars, and two shooting stars.
#include "media/draw_string.h"
#include "pictures/changing.h"

namespace tolimbo {

void picNight(Canvas c) {
    Screen& s = c.screen;
    const float half = c.state.halfTurn;
    ImageBuffer& star = c.imageBuffers[0];

    // The shooting star: a long dash with a short cross stroke, kept in buffer 1.
    for (int x = 76; x <= 83; ++x) s.setPixel(at(x, 40), 3);
    for (int y : {38, 39, 41, 42}) s.setPixel(at(80, y), 3);
    s.saveBlock(at(72, 37), at(83, 43), star);
    s.putBlock(at(72, 37), star, PutMode::xorMode);

    drawString(s, "bm75,140");
    s.drawEllipse(step(0, -100), 30, 3, half / 1.7f, 1.44f * half);
    s.drawEllipse(step(68, 0), 80, 3, 0.88f * half, 1.12f * half);
    drawString(s, "bl90;p15,15");

    for (int i = 0; i < 50; ++i) {
        const int x = randomBelow(s, 317) + 1;
        const int y = randomBelow(s, 110) + 1;
        s.setPixel(at(x, y), 3);
        s.setPixel(at(x - 1, y), 3);
        s.setPixel(at(x + 1, y), 3);
        s.setPixel(at(x, y - 1), 3);
        s.setPixel(at(x, y + 1), 3);
    }

    // One crosses to the right at y 45, the other to the left at y 20.
    s.putBlock(at(1, 45), star, PutMode::xorMode);
    s.putBlock(at(308, 20), star, PutMode::xorMode);
    for (int i = 1; i <= 306; ++i) {
        s.putBlock(at(i + 1, 45), star, PutMode::xorMode);
        s.putBlock(at(i, 45), star, PutMode::xorMode);
        s.putBlock(at(308 - i, 20), star, PutMode::xorMode);
        s.putBlock(at(309 - i, 20), star, PutMode::xorMode);
    }
    s.putBlock(at(307, 45), star, PutMode::xorMode);
    s.putBlock(at(2, 20), star, PutMode::xorMode);
}

}  // namespace tolimbo
