// A truck, a van and a car that drive across the screen from the left.
#include <initializer_list>

#include "media/draw_string.h"
#include "pictures/motion.h"
#include "pictures/moving.h"

namespace tolimbo {

namespace {

// Copy moving, 3 pixels a step: the copied rectangle starts a few blank
// columns left of the body, which wipe what the last copy left behind.
void driveAcross(Screen& s, ImageBuffer& vehicle, int fromX, int toX) {
    Motion motion(s);
    for (int x = fromX; x <= toX; x += 3) {
        s.putBlock(at(x, 65), vehicle, PutMode::copy);
        motion.step();
    }
}

// A hub in each wheel, so the wheels read as wheels.
void drawHubs(Screen& s, int x1, int x2, int colour) {
    for (int x : {x1, x2}) {
        s.drawEllipse(at(x, 120), 3, colour);
        drawString(s, "p=,=", colour, colour);
    }
}

}  // namespace

void picTruck(Canvas c) {
    Screen& s = c.screen;
    s.setGraphicsColours(-1, 0);
    // Cargo box, cab and bonnet, ending at the lower left corner.
    drawString(s, "bm10,120;u55;r80;nd27;r12;d27;nl12;r37;d28;l15;bl25;l50;bl25;l15");
    s.drawEllipse(at(36, 120), 12);
    s.drawEllipse(at(111, 120), 12);
    drawString(s, "bu20;p1,15");
    // The cargo box's ribs and floor, a headlight and a bumper; the cab's
    // window is the part of the cab left black.
    for (int x = 26; x <= 74; x += 16) s.drawLine(at(x, 68), at(x, 104), 3);
    s.drawLine(at(10, 106), at(90, 106), 3);
    s.fillBox(at(133, 96), at(138, 100), 2);
    s.fillBox(at(134, 110), at(140, 113), 3);
    drawHubs(s, 36, 111, 2);
    s.saveBlock(at(6, 65), at(140, 135), c.imageBuffers[0]);
    driveAcross(s, c.imageBuffers[0], 8, 160);
}

void picVan(Canvas c) {
    Screen& s = c.screen;
    drawString(s, "bm10,120;u26;nr80;u20;m+3,-3;r51;nd23;r20;m+6,23;r17;m+8,4;d22;l7;bl22;l46;bl22;l8");
    s.drawEllipse(at(29, 120), 11);
    s.drawEllipse(at(97, 120), 11);
    drawString(s, "bu20;p1,15");
    drawString(s, "bm-50,-20;p2,15");
    // Two side windows in the back, the door and a headlight.
    s.fillBox(at(16, 76), at(30, 89), 0);
    s.fillBox(at(36, 76), at(50, 89), 0);
    s.drawLine(at(64, 96), at(64, 116), 0);
    s.drawLine(at(68, 100), at(72, 100), 0);
    s.fillBox(at(110, 99), at(114, 103), 3);
    drawHubs(s, 29, 97, 3);
    s.saveBlock(at(7, 65), at(118, 135), c.imageBuffers[0]);
    driveAcross(s, c.imageBuffers[0], 10, 172);
}

void picCar(Canvas c) {
    Screen& s = c.screen;
    drawString(s, "bm10,120;u16;m+4,-4;r16;nr67;m+20,-15;nd15;bm-1,6;p1,15;c15;bm+1,-6;r19;nd15;r1;nd15;r1;nd15;"
                  "r20;nd15;m+7,15;r27;d20;l12;bl20;l49;bl20;l13");
    s.drawEllipse(at(34, 120), 10);
    s.drawEllipse(at(103, 120), 10);
    drawString(s, "bu18;p2,15;c15");
    // Doors, a headlight and a tail light.
    s.drawLine(at(50, 102), at(50, 116), 0);
    s.drawLine(at(71, 102), at(71, 116), 0);
    s.fillBox(at(120, 104), at(124, 107), 3);
    s.fillBox(at(11, 104), at(13, 107), 1);
    drawHubs(s, 34, 103, 3);
    s.saveBlock(at(7, 65), at(142, 135), c.imageBuffers[0]);
    driveAcross(s, c.imageBuffers[0], 8, 170);
}

}  // namespace tolimbo
