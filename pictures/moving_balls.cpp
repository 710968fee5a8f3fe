// A ball that bounces across the screen, and balls that go into and come out
// of the open box.
#include "media/draw_string.h"
#include "pictures/motion.h"
#include "pictures/moving.h"
#include "pictures/shared_drawings.h"

namespace tolimbo {

namespace {

// The upper part of the box's front, put back after every step of a ball
// beside it, so the ball passes behind the front.
constexpr int kFrontX = 150, kFrontY = 90;

void restoreFront(Screen& s, const ImageBuffer& front) { s.putBlock(at(kFrontX, kFrontY), front, PutMode::copy); }

}  // namespace

void picBall(Canvas c) {
    Screen& s = c.screen;
    ImageBuffer& ball = c.imageBuffers[0];
    s.drawEllipse(at(72, 100), 30, 3);
    drawString(s, "p15,15");
    s.saveBlock(at(32, 50), at(105, 140), ball);
    // Four bounces between y 50 and the top of the screen, 5 pixels a step.
    int y = 50, dy = -5;
    Motion motion(s);
    for (int x = 32; x <= 229; x += 5) {
        const int oldY = y;
        y += dy;
        s.putBlock(at(x, oldY), ball, PutMode::xorMode);
        s.putBlock(at(x + 5, y), ball, PutMode::xorMode);
        motion.step();
        if (y == 0) dy = 5;
        if (y == 50) dy = -5;
    }
}

void picIn(Canvas c) {
    Screen& s = c.screen;
    ImageBuffer& ball = c.imageBuffers[0];
    ImageBuffer& front = c.imageBuffers[2];
    drawString(s, "bm150,120");
    drawOpenBox(s);
    s.drawEllipse(at(96, 110), 15, 1);
    drawString(s, "p1,1");
    s.saveBlock(at(66, 90), at(126, 130), ball);
    s.saveBlock(at(kFrontX, kFrontY), at(206, 110), front);
    int y = 90, dy = -5;
    s.pauseSeconds(1);
    // Up in an arc and down into the box.
    Motion motion(s);
    for (int x = 66; x <= 148; x += 5) {
        const int oldY = y;
        y += dy;
        s.putBlock(at(x, oldY), ball, PutMode::xorMode);
        s.putBlock(at(x + 5, y), ball, PutMode::xorMode);
        restoreFront(s, front);
        motion.step();
        if (y == 40) dy = 5;
        s.pauseSeconds(0.05f);
    }
}

void picOut(Canvas c) {
    Screen& s = c.screen;
    ImageBuffer& ball = c.imageBuffers[0];
    ImageBuffer& front = c.imageBuffers[2];
    // The ball first, then the box over it: only its top shows above the front.
    s.drawEllipse(at(178, 96), 15, 1);
    drawString(s, "p1,1");
    s.saveBlock(at(148, 76), at(208, 116), ball);
    drawString(s, "c15;bm150,120");
    drawOpenBox(s);
    s.saveBlock(at(kFrontX, kFrontY), at(206, 110), front);
    int y = 76, dy = -5;
    s.pauseSeconds(1);
    // Up out of the box in an arc and down to the left.
    Motion motion(s);
    for (int x = 148; x >= 43; x -= 5) {
        const int oldY = y;
        y += dy;
        s.putBlock(at(x, oldY), ball, PutMode::xorMode);
        s.putBlock(at(x - 5, y), ball, PutMode::xorMode);
        restoreFront(s, front);
        motion.step();
        if (y == 26) dy = 5;
        s.pauseSeconds(0.05f);
    }
}

}  // namespace tolimbo
