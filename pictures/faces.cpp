// Still pictures of faces: a clown, a queen, and a pair of eyes.
#include <cmath>

#include "media/draw_string.h"
#include "pictures/outdoors.h"

namespace tolimbo {

void picClown(Canvas c) {
    Screen& s = c.screen;
    s.setGraphicsColours(-1, 0);
    // The head and two round ears opening towards it, each ear with its inner curl, filled red.
    s.drawEllipse(at(159, 105), 45, 3);
    s.drawEllipse(at(107, 101), 12, 3, 0.7, 5.4);
    s.drawEllipse(step(2, 0), 6, 3, 0.7, 4.0);
    drawString(s, "bm100,101;p2,15");
    s.drawEllipse(at(211, 101), 12, 3, 4.12, 2.34);
    s.drawEllipse(step(-2, 0), 6, 3, 5.4, 2.34);
    drawString(s, "bm218,101;p2,15");
    // The pointed hat from the pompom down to the head, filled, and the pompom filled green.
    s.drawEllipse(at(159, 15), 7, 3);
    drawString(s, "bd3;ta-26;nd80;ta26;nd80;ta0;bd10;p3,15;bd77");
    drawString(s, "bm159,13;p1,15;bm159,105");
    // Eyes with a line through each, a round red nose and a wide smile.
    s.drawEllipse(at(142, 97), 6, 3, -1, -1, 0.8);
    drawString(s, "nu8;nd8");
    s.drawEllipse(at(176, 97), 6, 3, -1, -1, 0.8);
    drawString(s, "nu8;nd8");
    s.drawEllipse(at(159, 111), 6, 2);
    drawString(s, "p2,2");
    drawString(s, "ta0;bm-15,10;m+8,6;m+8,3;m+8,-3;m+8,-6;m-8,4;m-8,1;m-8,-1;m-8,-4");
    drawString(s, "bm160,128;p2,2;c15");
}

void picQueen(Canvas c) {
    Screen& s = c.screen;
    // The face, and curls of hair round it over the top, from the right side to the left.
    s.drawEllipse(at(159, 89), 45, 3);
    for (int a = 20; a >= -200; a -= 10) {
        const double rad = a * 0.017453292;
        const int x = 159 + static_cast<int>(std::lround(47 * std::cos(rad)));
        const int y = 89 + static_cast<int>(std::lround(47 * std::sin(rad) * 0.83));
        s.drawEllipse(at(x, y), 7, 3);
    }

    // Eyes with three lashes each, the nostrils and a smile.
    for (int x : {144, 174}) {
        s.drawEllipse(at(x, 81), 5, 3);
        drawString(s, "bm-4,-3;nm-3,-3;bm+4,-1;nu4;bm+4,1;nm+3,-3;bm-4,3");
        s.drawEllipse(step(0, 0), 1, 3);
    }
    s.drawEllipse(at(155, 96), 1, 3);
    s.drawEllipse(at(163, 96), 1, 3);
    s.drawEllipse(at(159, 98), 16, 3, 3.77, 5.65);
    // A crown of five points on top of the curls, filled.
    drawString(s,
               "c15;bm127,43;r64;u12;m-6,-12;m-6,12;m-6,-16;m-7,16;m-7,-20;m-7,20;m-7,-16;m-6,16;m-6,-12;m-6,12;d12");
    drawString(s, "bm159,37;p15,15");
}

void picEyes(Canvas c) {
    Screen& s = c.screen;
    // The left eye: both lids, the iris filled, the white on both sides of it, the pupil.
    drawString(s, "bm40,70;m+18,12;m+15,4;r25;m+15,-4;m+18,-12");
    drawString(s, "bm40,70;m+18,-12;m+15,-4;r25;m+15,4;m+18,12");
    s.drawEllipse(at(86, 70), 19, 3);
    drawString(s, "p1,15");
    drawString(s, "bm50,70;p15,15;bm125,70;p15,15");
    s.drawEllipse(at(86, 70), 4, 0);
    drawString(s, "p0,0");
    // Eighteen lashes along the upper lid, each standing out from it.
    struct Lash {
        int x, y, dx, dy;
    };
    constexpr Lash kLashes[18] = {
        {42, 68, -4, -6}, {47, 65, -4, -6}, {51, 62, -4, -6}, {56, 59, -4, -6}, {61, 57, -2, -7}, {66, 56, -2, -7},
        {72, 54, -2, -7}, {77, 54, 0, -7},  {83, 54, 0, -7},  {88, 54, 0, -7},  {94, 54, 0, -7},  {99, 54, 2, -7},
        {105, 56, 2, -7}, {110, 57, 2, -7}, {115, 59, 4, -6}, {120, 62, 4, -6}, {124, 65, 4, -6}, {129, 68, 4, -6},
    };
    drawString(s, "c15;bm42,70");
    for (const Lash& lash : kLashes) s.drawLine(at(lash.x, lash.y), step(lash.dx, lash.dy), 3);
    // The right eye is a copy of the left.
    ImageBuffer& copy = c.imageBuffers[0];
    s.saveBlock(at(40, 36), at(132, 100), copy);
    s.putBlock(at(175, 36), copy, PutMode::xorMode);
}

}  // namespace tolimbo
