// Still pictures of small things about the house: boxes and candles, combs
// and keys, coins, pencils, a record, a ring, a shoe, a tie and a vase.
#include "media/draw_string.h"
#include "pictures/pictures.h"
#include "pictures/shared_drawings.h"

namespace tolimbo {

void picBox(Canvas c) {
    drawString(c.screen, "bm120,120");
    drawOpenBox(c.screen);
}

void picCandle(Canvas c) {
    Screen& s = c.screen;
    s.setGraphicsColours(-1, 0);
    // The holder, a flat dish in green.
    s.drawEllipse(at(159, 125), 50, 3, -1, -1, 0.15);
    drawString(s, "bm130,125;p1,15");
    // The candle with a drip down its left side, in brown.
    drawString(s, "c15;bm153,125;u73;h2;m-1,-5;m+1,-13;m+2,-4;u3;r12;d100;l12");
    drawString(s, "bm159,80;p15,15");
    // The flame in red just above it, with its wick.
    drawString(s, "c2;bm159,24;m-3,-2;m-1,-4;m+1,-5;m+3,-9;m+3,+9;m+1,+5;m-1,+4;m-3,+2");
    drawString(s, "bu6;p2,2");
    s.drawLine(at(159, 19), at(159, 24), 0);
    drawString(s, "c15");
}

void picComb(Canvas c) {
    Screen& s = c.screen;
    drawString(s, "bm159,120;bl100;m-5,-30;m+9,-9;r177;m+9,+9;m-5,30;l1;u30");
    for (int i = 0; i <= 182; i += 3) drawString(s, "d30;l2;u30;l1");
    drawString(s, "d30");
}

void picGuitar(Canvas c) {
    Screen& s = c.screen;
    // Body, neck and head as one outline, lying with the body on the left.
    drawString(s, "c15;bm50,100;m+1,-12;m+4,-10;e7;m+10,-3;m+10,+1;m+9,+4;m+6,+4;m+5,+1;m+6,-2;m+8,-3;r8;m+8,+3;"
                  "m+5,+6;m+3,+8;d4;r72;u2;m+26,-4;d24;m-26,-4;u2;l72;d4;m-3,+8;m-5,+6;m-8,+3;l8;m-8,-3;m-6,-2;"
                  "m-5,+1;m-6,+4;m-9,+4;m-10,+1;m-10,-3;h7;m-4,-10;m-1,-12");
    // Where the neck meets the body and the head.
    drawString(s, "bm140,94;d12;bm212,92;d16");
    s.drawEllipse(at(89, 100), 12);
    drawString(s, "bm70,80;p2,15;bm225,100;p15,15");
    // Frets, the bridge, six strings and the tuning pegs.
    for (int x = 150; x <= 204; x += 9) s.drawLine(at(x, 95), at(x, 105), 1);
    s.fillBox(at(60, 89), at(65, 111), 3);
    for (int y = 95; y <= 105; y += 2) s.drawLine(at(62, y), at(212, y), 3);
    for (int x : {218, 225, 232}) {
        s.fillBox(at(x - 1, 84), at(x + 1, 89), 3);
        s.fillBox(at(x - 1, 111), at(x + 1, 116), 3);
    }
}

void picKey(Canvas c) {
    Screen& s = c.screen;
    // The bit, then the shaft and one side of the bow, its hole, and the bow's other side.
    drawString(s, "bm159,130;nu66;m+10,-14;u6;m-5,-6;m+3,-6;m-2,2;m+5,-4;u6;m-4,-6;u4;m+5,-4;u4;r3;u4;l2;u4");
    drawString(s, "bm159,130;m-5,-4;u62;l2;m-15,-8;m-5,-10;u6;m+5,-10;m+15,-8;r10");
    s.drawEllipse(step(0, 8), 4);
    drawString(s, "bu8;r10;m+15,8;m+5,10;d6;m-5,10;m-15,8;r2");
}

void picMoney(Canvas c) {
    Screen& s = c.screen;
    drawCoin(s, 14, 11, "25c", 18, 2);
    drawCoin(s, 8, 30, "25c", 18, 2);
    drawCoin(s, 4, 20, "10c", 13, 2);
    drawCoin(s, 10, 12, "10c", 13, 2);
    drawCoin(s, 6, 10, "1c", 14, -2);
    drawCoin(s, 14, 20, "1c", 14, -2);
    drawCoin(s, 9, 22, "5c", 16, -2);
    drawCoin(s, 16, 26, "5c", 16, -2);
}

void picPencils(Canvas c) {
    Screen& s = c.screen;
    s.setGraphicsColours(-1, 0);
    for (int x = 100; x <= 220; x += 30) {
        drawString(s, "bm=,120", x);
        drawString(s, "c15;nm-3,-15;m-10,-10;nm+8,-4;br6;p15,15;c1");
        drawString(s, "bl6;nm+8,-4;m-40,-80;m+8,-4;nm+40,80;bd4;p1,1;bu4");
        drawString(s, "c2;m-5,-10;m-8,+4;m+5,10;m+8,-4;bl4;p2,2");
    }
}

void picQuarters(Canvas c) {
    Screen& s = c.screen;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 5; ++j) drawCoin(s, 5 * i, 8 * j - 5, "25c", 18, 2);
}

void picQuestion(Canvas c) {
    Screen& s = c.screen;
    const float halfTurn = c.state.halfTurn;
    // The hook: two arcs, closed at their upper end.
    s.drawEllipse(at(159, 50), 35, 3, 1.5f * halfTurn, 0.8f * halfTurn);
    s.drawEllipse(at(159, 50), 30, 3, 1.45f * halfTurn, 0.8f * halfTurn);
    drawString(s, "ta-36;bl30;l5;br35;ta0");
    // The stem, and the hook and stem filled.
    drawString(s, "bd30;d45;l5;u49;bf1;p2,15");
    // The dot, placed from the pen inside the stem so that it stands below it.
    s.drawEllipse(step(1, 59), 4);
    drawString(s, "p2,15;c15");
}

void picRecord(Canvas c) {
    Screen& s = c.screen;
    s.drawEllipse(at(159, 79), 60);
    // Grooves, so that the black disc reads as a record.
    for (int r : {28, 38, 48}) s.drawEllipse(at(159, 79), static_cast<float>(r), 1);
    s.drawEllipse(at(159, 79), 16);
    s.drawEllipse(at(159, 79), 2);
    drawString(s, "br5;p15,15");
}

void picRing(Canvas c) {
    Screen& s = c.screen;
    s.drawEllipse(at(159, 75), 33, 2);
    s.drawEllipse(at(159, 75), 36, 2);
    drawString(s, "br35;p2,2");
    drawString(s, "c1;bl35;bu30;l4;m-4,-8;r16;m-4,8;l4;bu2;p1,1;c15");
}

void picShoe(Canvas c) {
    Screen& s = c.screen;
    // Toe on the left, the top with the opening, the heel on the right, the sole.
    drawString(s, "c15;bm100,104;h3;m-2,-5;m+1,-6;m+4,-5;m+8,-4;m+12,-3;m+12,-3;m+10,-4;m+8,-5;m+6,-5;m+6,+2;"
                  "m+6,+3;r10;m+8,-3;m+6,-2;m+3,+4;m+2,+10;m+1,+13;d16;l98");
    drawString(s, "bm96,99;r102;bm178,99;d5");
    // The opening for the foot, left black.
    drawString(s, "bm157,62;m+8,+10;r17;m+12,-9");
    drawString(s, "bm150,85;p2,15;bm130,101;p15,15;bm188,101;p15,15");
    // Laces across the top.
    drawString(s, "bm126,77;m+6,+7;bm135,74;m+6,+7;bm144,69;m+6,+7");
}

void picTie(Canvas c) {
    Screen& s = c.screen;
    // The knot in colour 2, then the blade down to its point and back up.
    drawString(s, "bm159,145;m-21,-15;m+13,-117;u10;r15;d10;nl15;bh2;p2,15");
    drawString(s, "c15;bf2;m+13,117;nm-21,15;bm-13,-120");
    // Twelve stripes across the blade, alternately colour 1 and colour 2, and the tip.
    int y = 13;
    for (int i = 1; i <= 12; ++i) {
        const int x = 151 - i;
        y += 10;
        drawString(s, "bm+1,9;nm=,=", x, y);
        drawString(s, "bl5");
        const int colour = i % 2 == 1 ? 1 : 2;
        drawString(s, "p=,15", colour);
        drawString(s, "c15;br5");
    }
    drawString(s, "bg6;p1,15");
    drawString(s, "c15");
}

void picVase(Canvas c) {
    Screen& s = c.screen;
    // The mouth, then the two sides curving in to a neck, out to the belly and in to the foot.
    s.drawEllipse(at(159, 15), 40, 3, -1, -1, 0.1);
    drawString(s, "c15;bm119,15;m+3,+9;m+8,+10;m+6,+10;m-2,+10;m-10,+12;m-11,+16;m-6,+18;m+2,+16;m+8,+12;"
                  "m+12,+9;m+11,+5;m-3,+5;r22");
    drawString(s, "bm199,15;m-3,+9;m-8,+10;m-6,+10;m+2,+10;m+10,+12;m+11,+16;m+6,+18;m-2,+16;m-8,+12;m-12,+9;"
                  "m-11,+5;m+3,+5;l22");
    drawString(s, "bm159,90;p1,15;c15");
}

}  // namespace tolimbo
