// Still pictures of the playground and the ground: a stepladder, a slide,
// swings, the park with both, an open door and box, an axe, an igloo, a fence
// and a rock.
#include "media/draw_string.h"
#include "pictures/outdoor_drawings.h"
#include "pictures/outdoors.h"

namespace tolimbo {

void picLadder(Canvas c) {
    Screen& s = c.screen;
    s.setGraphicsColours(-1, 0);
    // Two legs leaning together, each filled, a cap on top where they meet.
    drawString(s, "c15;bm90,144;m+64,-128;r8;m-64,128;l8;bm+4,-4;p15,15");
    drawString(s, "bm234,144;m-80,-128;r8;m+80,128;l8;bm+4,-4;p15,15");
    s.fillBox(at(148, 11), at(168, 16), 3);
    // Seven steps up the front leg: each a board reaching back from the leg, its far end closed
    // so that its fill stays on the board, and its lower edge drawn black.
    drawString(s, "bm98,144");
    for (int rung = 0; rung < 7; ++rung) {
        s.drawLine(step(12, -4), step(8, 0), 3);
        drawString(s, "bm-20,4");
        drawString(s, "bm+8,-16;nm+12,12;l8;nm+12,12;bm+9,3;p15,15;bm-9,-3");
        drawString(s, "c0;nm+12,12;c15;br8");
    }
}

void picSlide(Canvas c) { drawSlide(c.screen, 215, 140); }

void picSwings(Canvas c) { drawSwingFrame(c.screen, 109, 132); }

void picPark(Canvas c) {
    drawSwingFrame(c.screen, 29, 140);
    drawSlide(c.screen, 290, 120);
}

void picOpen(Canvas c) {
    Screen& s = c.screen;
    // A door frame in the wall, the door swung open towards us on its left hinges.
    drawString(s, "bm0,130;r50;u110;r70;d110;r5;r50;nu130;bl50;u114;l80;d114;r5");
    drawString(s, "ta16;r50;ta0;u90;ta-12;nl50;ta0");
    // The threshold, which keeps the room's fill inside the doorway.
    drawString(s, "bm50,130;r70");
    s.drawEllipse(at(90, 76), 3, 3);
    drawString(s, "p15,15");
    drawString(s, "bm70,80;p1,15;bm110,80;p2,15");
    // A box with its lid thrown back.
    drawString(s, "c15;bm230,120;u40;r50;d40;l50;ta45;u20;ta0;u40;ta45;nd20;ta0;r50;ta45;nd20");
    drawString(s, "ta-20;u24;ta0;l50;ta-20;d24;ta0;bm+5,-3;p1,15");
    drawString(s, "bm255,100;p2,15;bm226,90;p2,15;c15");
}

void picAxe(Canvas c) {
    Screen& s = c.screen;
    s.setGraphicsColours(-1, 0);
    // The handle tilted by 10 degrees, filled, and the head near its top.
    drawString(s, "bm150,140;ta-10;m-3,-130;r16;m-3,130;l10;be1;p15,15;g1");
    drawString(s, "bm-10,-100;u20;m+72,-11;d42;m-72,-11;ta0");
}

void picIgloo(Canvas c) {
    Screen& s = c.screen;
    // The dome with its door, filled; the snowy ground, filled.
    drawString(s, "bm110,126;nr50;u30;m+4,-16;m+16,-24;m+24,-16;m+20,-4;r10");
    drawString(s, "m+20,4;m+24,16;m+16,24;m+4,16;d30");
    drawString(s, "l50;nl38;u20;m-5,-16;m-10,-4;l8;m-10,4;m-5,16;d20;bh2;p15,15");
    drawString(s, "bm0,118;m+60,-4;m+100,4;br38;r50;m+35,-2;m+36,2;bd24;l319;be2;p15,15");
    // The joints between the snow blocks.
    drawString(s, "bm110,126;c0");
    for (int i = 0; i < 5; ++i) drawString(s, "u18;nr138");
    for (int i = 0; i < 6; ++i) drawString(s, "r23;nd88");
    drawString(s, "c15");
}

void picFence(Canvas c) {
    Screen& s = c.screen;
    // Two rails across the screen, filled.
    drawString(s, "bm0,70;r319;d6;l319;u6;bf1;p15,15;bg1");
    drawString(s, "bd25;r319;d6;l319;u6;bf1;p15,15;bg1;bd18;br2");
    // Pointed pickets side by side, each filled above, between and below the rails.
    for (int picket = 0; picket < 17; ++picket) {
        drawString(s, "u56;m+5,-5;m+5,5;d56;nl10");
        drawString(s, "bl1;bu2;p15,15");
        drawString(s, "bu24;p15,15");
        drawString(s, "bu26;p15,15;bm+1,52;br9");
    }
}

void picRock(Canvas c) {
    Screen& s = c.screen;
    drawString(s, "bm125,110");
    drawString(s, "u10;m+1,-2;m+10,-4;r2;m+4,-8;m+15,-10;m+10,-4;r10;m+10,-2;m+1,10;m-1,10;m+8,8");
    drawString(s, "m-5,6;m-2,-2;m-8,10;l10;m-2,4;m-10,-2;m-18,2;m-16,-6;be2;p15,15");
}

}  // namespace tolimbo
