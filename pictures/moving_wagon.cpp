// A child pushes a small wagon to the right, or pulls it to the left walking
// backwards.
#include "media/draw_string.h"
#include "pictures/figures.h"
#include "pictures/motion.h"
#include "pictures/moving.h"

namespace tolimbo {

namespace {

// The small wagon with its long handle, at half size, from the pen.
void drawSmallWagon(Screen& s, int x, int y) {
    s.setGraphicsColours(-1, 0);
    drawString(s, "bm=,=", x, y);
    drawString(s, "s2;c2;bu30;u8;ta45;u64;ta-45;u2;ta0;m-4,-2");  // the handle
    s.drawEllipse(step(0, 0), 2, 2);
    drawString(s, "bm+4,2;ta45;d62;ta0;u10;r90;d22;l90;be4;p2,2");  // the box
    drawString(s, "bm+11,8");
    s.drawEllipse(step(0, 0), 5, 3);
    drawString(s, "p15,15;bm+60,0");
    s.drawEllipse(step(0, 0), 5, 3);
    drawString(s, "p15,15;s4");
}

struct WagonScene {
    int childX, wagonX;         // first pose: S and the wagon's pen
    int secondChildX, secondWagonX;
    int left, right, bottom;    // the copied rectangle, from y 60
    int secondLeft;
    int fromX, toX, stride;     // the puts of the first pose; the second goes half a stride on
};

void wagonAcross(Canvas c, const WagonScene& w) {
    Screen& s = c.screen;
    FigureColours& f = c.state.figure;
    f.capColour = 0;
    f.shirtColour = 1;
    f.legwearColour = 2;
    drawString(s, "bm=,174", w.childX);
    sidePosePushA(c);
    drawSmallWagon(s, w.wagonX, 145);
    s.saveBlock(at(w.left, 60), at(w.right, w.bottom), c.imageBuffers[0]);
    s.putBlock(at(w.left, 60), c.imageBuffers[0], PutMode::xorMode);
    drawString(s, "bm=,174", w.secondChildX);
    sidePosePushB(c);
    drawSmallWagon(s, w.secondWagonX, 145);
    const int width = w.right - w.left;
    s.saveBlock(at(w.secondLeft, 60), at(w.secondLeft + width, w.bottom), c.imageBuffers[1]);
    s.putBlock(at(w.secondLeft, 60), c.imageBuffers[1], PutMode::xorMode);
    Motion motion(s);
    const int half = w.stride / 2;
    for (int x = w.fromX; w.stride > 0 ? x <= w.toX : x >= w.toX; x += w.stride) {
        s.putBlock(at(x, 60), c.imageBuffers[0], PutMode::copy);
        motion.step();
        s.putBlock(at(x + half, 60), c.imageBuffers[1], PutMode::copy);
        motion.step();
    }
}

}  // namespace

void picPush(Canvas c) {
    wagonAcross(c, {.childX = 20, .wagonX = 58, .secondChildX = 22, .secondWagonX = 60, .left = 0, .right = 110,
                    .bottom = 150, .secondLeft = 2, .fromX = 4, .toX = 134, .stride = 4});
}

void picPull(Canvas c) {
    wagonAcross(c, {.childX = 197, .wagonX = 229, .secondChildX = 195, .secondWagonX = 227, .left = 177,
                    .right = 279, .bottom = 145, .secondLeft = 175, .fromX = 173, .toX = 43, .stride = -4});
}

}  // namespace tolimbo
