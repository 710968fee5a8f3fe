// Children who walk, run, hop, jump and kick a ball: side-view poses (and the
// jumping girls' front views) copied into the image buffers and put in turn.
#include <utility>

#include "media/draw_string.h"
#include "pictures/figures.h"
#include "pictures/motion.h"
#include "pictures/moving.h"

namespace tolimbo {

namespace {

using Pose = void (*)(Canvas);

// Draws a pose from S, copies the rectangle into the buffer and, when asked,
// takes the drawing away again with the copy (xor at the same place).
void poseInto(Canvas c, Pose pose, int sx, int sy, Pt topLeft, Pt bottomRight, ImageBuffer& buffer, bool remove) {
    drawString(c.screen, "bm=,=", sx, sy);
    pose(c);
    c.screen.saveBlock(topLeft, bottomRight, buffer);
    if (remove) c.screen.putBlock(topLeft, buffer, PutMode::xorMode);
}

// Two poses put alternately, 4 pixels apart, 8 pixels a stride, with a pause
// after each: a figure stepping across the screen.
void stepAcross(Canvas c, int fromX, int toX, int y, float pause) {
    Screen& s = c.screen;
    Motion motion(s);
    for (int x = fromX; x <= toX; x += 8) {
        s.putBlock(at(x, y), c.imageBuffers[0], PutMode::copy);
        motion.step();
        s.pauseSeconds(pause);
        s.putBlock(at(x + 4, y), c.imageBuffers[1], PutMode::copy);
        motion.step();
        s.pauseSeconds(pause);
    }
}

}  // namespace

void picWalk(Canvas c) {
    FigureColours& f = c.state.figure;
    // Dressed the other way round each time, with a cap in the old shirt's colour.
    f.capColour = f.shirtColour;
    std::swap(f.shirtColour, f.legwearColour);
    poseInto(c, sidePoseWalkA, 80, 150, at(50, 30), at(120, 130), c.imageBuffers[0], true);
    poseInto(c, sidePoseWalkB, 82, 150, at(52, 30), at(122, 130), c.imageBuffers[1], true);
    stepAcross(c, 54, 204, 30, 0.05f);
}

void picRun(Canvas c) {
    c.state.figure.capColour = 0;
    poseInto(c, sidePoseRun, 50, 150, at(15, 30), at(90, 150), c.imageBuffers[0], true);
    poseInto(c, sidePoseStand, 54, 150, at(19, 30), at(94, 150), c.imageBuffers[1], true);
    stepAcross(c, 27, 240, 30, 0.03f);
}

void picHop(Canvas c) {
    Screen& s = c.screen;
    FigureColours& f = c.state.figure;
    std::swap(f.shirtColour, f.legwearColour);
    f.capColour = f.shirtColour;
    // The standing child stays on the screen and hops from there.
    poseInto(c, sidePoseStand, 77, 160, at(45, 30), at(99, 150), c.imageBuffers[0], false);
    const ImageBuffer& child = c.imageBuffers[0];
    Motion motion(s);
    for (int x = 45; x <= 198; x += 8) {
        // Up 10, up 20, down to 10, down to the ground, moving right.
        const int hop[4][2] = {{x, 20}, {x + 2, 10}, {x + 4, 20}, {x + 6, 30}};
        for (const auto& place : hop) {
            s.putBlock(at(place[0], place[1]), child, PutMode::copy);
            motion.step();
        }
        s.pauseSeconds(0.1f);
    }
}

void picJump(Canvas c) {
    Screen& s = c.screen;
    FigureColours& f = c.state.figure;
    ImageBuffer& standing = c.imageBuffers[0];
    ImageBuffer& inAir = c.imageBuffers[1];
    ImageBuffer& top = c.imageBuffers[2];  // first the head alone, then the pose at the top
    // Curls one time, bunches the next.
    f.hairStyle = f.hairStyle % 2 + 1;
    drawString(s, "bm50,180");
    drawGirlHead(c);
    drawFemaleBody(c);
    s.saveBlock(at(10, 0), at(91, 154), standing);
    s.saveBlock(at(10, 66), at(71, 91), top);
    s.putBlock(at(10, 0), standing, PutMode::xorMode);
    // The head 30 higher, the arms out below it.
    s.putBlock(at(10, 36), top, PutMode::xorMode);
    drawString(s, "bm46,60");
    drawBodyArmsOut(c);
    s.saveBlock(at(10, 0), at(91, 154), inAir);
    s.putBlock(at(10, 0), inAir, PutMode::xorMode);
    // The head 60 higher, the arms up.
    s.putBlock(at(10, 6), top, PutMode::xorMode);
    drawString(s, "bm46,30");
    drawBodyArmsUp(c);
    s.saveBlock(at(10, 0), at(91, 154), top);
    s.putBlock(at(10, 0), top, PutMode::xorMode);

    // Two girls, at the left and the right, jump together five times.
    Motion motion(s);
    for (int n = 0; n < 5; ++n) {
        s.putBlock(at(230, 0), standing, PutMode::copy);
        s.putBlock(at(10, 0), standing, PutMode::copy);
        motion.step();
        s.pauseSeconds(0.4f);
        s.putBlock(at(10, 0), inAir, PutMode::copy);
        s.putBlock(at(230, 0), inAir, PutMode::copy);
        motion.step();
        s.putBlock(at(10, 0), top, PutMode::copy);
        s.putBlock(at(230, 0), top, PutMode::copy);
        motion.step();
        s.pauseSeconds(0.1f);
    }
    // Both land.
    s.putBlock(at(10, 0), inAir, PutMode::copy);
    s.putBlock(at(10, 0), standing, PutMode::copy);
    s.putBlock(at(230, 0), inAir, PutMode::copy);
    s.putBlock(at(230, 0), standing, PutMode::copy);
    motion.step();
}

void picKick(Canvas c) {
    Screen& s = c.screen;
    FigureColours& f = c.state.figure;
    ImageBuffer& ball = c.imageBuffers[2];
    f.legwearColour = 1;
    f.shirtColour = 2;
    f.capColour = 1;
    drawString(s, "bm100,150");
    s.drawEllipse(step(36, -24), 10);
    drawString(s, "p1,15;c15");
    s.saveBlock(at(122, 70), at(150, 150), ball);
    // The kick, pose by pose, each shown a moment and taken away.
    poseInto(c, sidePosePushA, 102, 170, at(80, 50), at(124, 150), c.imageBuffers[0], false);
    s.pauseSeconds(0.2f);
    s.putBlock(at(80, 50), c.imageBuffers[0], PutMode::xorMode);
    poseInto(c, sidePosePushB, 102, 170, at(80, 50), at(124, 150), c.imageBuffers[1], false);
    s.pauseSeconds(0.1f);
    s.putBlock(at(80, 50), c.imageBuffers[1], PutMode::xorMode);
    poseInto(c, sidePoseKick, 102, 170, at(80, 50), at(124, 150), c.imageBuffers[1], false);
    s.pauseSeconds(0.1f);
    s.putBlock(at(80, 50), c.imageBuffers[1], PutMode::xorMode);
    // The kicker stands again; the ball, which the legs drew over, comes back and rolls away.
    drawString(s, "bm102,170");
    sidePosePushA(c);
    s.putBlock(at(122, 70), ball, PutMode::copy);
    Motion motion(s);
    for (int d = 0; d <= 125; d += 5) {
        s.putBlock(at(122 + d, 70), ball, PutMode::xorMode);
        s.putBlock(at(127 + d, 70), ball, PutMode::copy);
        motion.step();
    }
}

}  // namespace tolimbo
