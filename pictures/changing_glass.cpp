// The tall glass that fills and empties, and the same outline as a can of soup.
#include "media/draw_string.h"
#include "pictures/changing.h"

namespace tolimbo {

namespace {

constexpr float kRadius = 92;

// The glass from the pen at its bottom-left corner: the sides, the front of
// the rim, the bottom and the back of the rim. Leaves the pen at the centre
// of the back arc, 42 right of and 20 above the corner.
void drawGlassOutline(Canvas c) {
    Screen& s = c.screen;
    const float half = c.state.halfTurn;
    drawString(s, "u88;br84;nd88");
    s.drawEllipse(step(-42, -68), kRadius, 3, 1.35f * half, 1.65f * half);
    s.drawEllipse(step(0, 89), kRadius, 3, 1.35f * half, 1.65f * half);
    s.drawEllipse(step(0, 47), kRadius, 3, 0.35f * half, 0.65f * half);
}

}  // namespace

void picFull(Canvas c) {
    Screen& s = c.screen;
    const float half = c.state.halfTurn;
    drawString(s, "bm120,130");
    drawGlassOutline(c);
    // From the bottom up, one arc of the front's shape a pixel higher each time.
    drawString(s, "bm+0,-47");
    for (int i = 0; i < 87; ++i) s.drawEllipse(step(0, -1), kRadius, 3, 1.35f * half, 1.65f * half);
}

void picEmpty(Canvas c) {
    Screen& s = c.screen;
    const float half = c.state.halfTurn;
    drawString(s, "bm120,130");
    drawGlassOutline(c);
    drawString(s, "bm+0,-47;p15,15;bm+0,-88");
    // From the top down, in black; a little narrower, so the sides stay.
    for (int i = 0; i < 87; ++i) s.drawEllipse(step(0, 1), kRadius, 0, 1.353f * half, 1.645f * half);
    // One pixel of the right side that the arcs take away.
    s.setPixel(step(42, 0), 3);
}

void picCan(Canvas c) {
    Screen& s = c.screen;
    const float half = c.state.halfTurn;
    s.setGraphicsColours(-1, 0);
    drawString(s, "bm124,130");
    drawGlassOutline(c);
    drawString(s, "bm152,100;p2,3");  // the label, red
    drawString(s, "bu60;p3,3");       // the lid
    s.moveCursor(11, 19);
    s.printText("TOMATO");
    s.moveCursor(13, 20);
    s.printText("SOUP");
    s.drawEllipse(at(166, -26), kRadius, 0, 1.35f * half, 1.65f * half);
}

}  // namespace tolimbo
