// Still pictures of animals: a cat, a dog, a horse, a zebra, a fish and an owl.
#include "media/draw_string.h"
#include "pictures/outdoor_drawings.h"
#include "pictures/outdoors.h"

namespace tolimbo {

void picCat(Canvas c) {
    Screen& s = c.screen;
    // Head with its pointed ears and the body sitting on its haunches, as one outline from the
    // bottom right; the curled tail beside it.
    drawString(s,
               "c15;bm200,130;m-2,-8;m-8,-10;m-12,-8;m-10,-6;m+6,-10;m+1,-14;m-5,-10;m-6,-13;m-10,+9;m-14,-2;"
               "m-14,+2;m-10,-9;m-6,+13;m-5,+10;m+1,+14;m+6,+10;m-10,+6;m-12,+8;m-8,+10;m-2,+8;r120");
    drawString(s, "m+18,-1;m+14,-7;m+7,-12;m-1,-12;m-8,-5;m-7,+3;m+2,+5;m+6,+1;m+1,+8;m-5,+7;m-13,+5;l16");
    // The inside of the ears and the eyes, kept out of the grey fur.
    drawString(s, "bm117,56;m+8,+5;m-13,+5;m+5,-10;bm163,56;m-8,+5;m+13,+5;m-5,-10");
    s.drawEllipse(at(130, 76), 5, 3, -1, -1, 0.5);
    s.drawEllipse(at(150, 76), 5, 3, -1, -1, 0.5);
    drawString(s, "bm140,115;p15,15;bm220,125;p15,15");
    drawString(s, "bm118,60;p2,15;bm162,60;p2,15");
    for (int x : {130, 150}) {
        drawString(s, "bm=,76;p1,15", x);
        s.drawEllipse(at(x, 76), 1, 0);
        drawString(s, "p0,0");
    }
    // A pink nose, the mouth, and three whiskers each side: black on the face, grey beyond it.
    drawString(s, "c2;bm137,85;r6;m-3,4;m-3,-4;bm140,86;p2,2");
    drawString(s, "c0;bm140,89;d2;m-3,2;m-3,-1;bm140,91;m+3,2;m+3,-1");
    for (int dy : {-4, 0, 4}) {
        s.drawLine(at(133, 88), at(108, 86 + dy), 0);
        s.drawLine(step(-1, 0), step(-14, dy / 2), 3);
        s.drawLine(at(147, 88), at(172, 86 + dy), 0);
        s.drawLine(step(1, 0), step(14, dy / 2), 3);
    }
    // The chin, the front legs and the toes.
    drawString(s, "c0;bm116,99;m+10,3;r28;m+10,-3");
    drawString(s, "bm127,106;m-2,24;bm153,106;m+2,24;bm119,130;u3;bm161,130;u3;c15");
}

void picDog(Canvas c) {
    Screen& s = c.screen;
    // A standing dog facing right, from its back paw: the hind legs, the tail held up, the back, the head
    // with its snout, the chest, the front legs and the belly; filled grey.
    drawString(s,
               "c15;bm116,132;l8;u4;m+4,-4;m-2,-14;m-6,-14;m-2,-14;m+4,-12;m-8,-10;m-10,-10;m-4,-4;r4;m+10,+8;"
               "m+12,+10;r30;m+30,-2;m+8,-6;m+6,-8;m+8,-2;m+10,+1;m+6,+3;m+14,+2;m+6,+4;d6;m-8,+4;m-14,+2;"
               "m-10,+4;m-6,+10;d44;m+4,+4;d2;l14;u24;l4;m-2,+22;m+2,+2;l12;u28;l24;d26;m+2,+2;l12;u22;l4;"
               "m-2,+14;m+2,+8;l10");
    drawString(s, "bm150,84;p15,15");
    // A floppy ear, red with a black edge.
    drawString(s, "c0;bm186,49;m-6,+14;m+2,+10;m+6,+2;m+6,-12;u14;l8;bm188,60;p2,0");
    // The eye, the black nose and the mouth.
    s.drawEllipse(at(204, 54), 3, 0, -1, -1, 3);
    drawString(s, "p0,0");
    s.fillBox(at(224, 55), at(228, 60), 0);
    drawString(s, "c0;bm226,63;m-12,1");
    drawString(s, "c15");
}

void picHorse(Canvas c) {
    Screen& s = c.screen;
    // Only the word "horse" itself has the long flowing tail.
    drawHorseOutline(s, c.state.currentWord == "horse");
    drawString(s, "p15,15");
    drawHorseEarDetail(s);
}

void picZebra(Canvas c) {
    Screen& s = c.screen;
    const bool longTail = c.state.currentWord == "horse";
    drawHorseOutline(s, longTail);
    drawString(s, "p15,15");
    // Black stripes slanting across the whole horse, four lines each.
    drawString(s, "bm110,31;c0");
    for (int stripe = 0; stripe < 24; ++stripe) {
        if (stripe == 1) drawString(s, "bu4");
        drawString(s, "nm-60,120;r1;nm-60,120;r1;nm-60,120;r1;nm-60,120;br9");
    }
    // The outline again over the stripes' ends, then the ear.
    drawHorseOutline(s, longTail);
    drawHorseEarDetail(s);
}

void picFish(Canvas c) {
    Screen& s = c.screen;
    s.setGraphicsColours(-1, 0);
    // The upper outline with the fin on the back, the lower one with the fin underneath, and the tail.
    drawString(s, "c15;bm90,90;m+10,-10;m+15,-8;m+10,-3;m+9,-17;m+16,-5;m+15,+17;m+15,+3;m+15,+7;m+8,+8;m+4,+8");
    drawString(s, "m-4,+8;m-10,+8;m-18,+6;m-25,+2;m-10,+12;m-12,-3;m+2,-12;m-20,-7;m-12,-7;m-8,-7");
    drawString(s, "m-26,-22;m+8,+22;m-8,+22;m+26,-22");
    // Where the fins meet the body, and a fin at the side.
    drawString(s, "bm125,69;m+40,-5;bm150,114;m-20,-3");
    drawString(s, "bm138,96;m+16,4;m-4,8;m-12,-6;u6");
    s.drawEllipse(at(179, 82), 4, 3);
    drawString(s, "bm-20,6;p3,3");
    // Fins and tail red.
    drawString(s, "bm148,55;p2,3;bm138,118;p2,3;bm80,90;p2,3;bm146,101;p2,3");
    // The mouth, the gill and the pupil.
    drawString(s, "c0;bm207,91;l8;bm167,72;m+4,10;m-1,12;m-4,8");
    s.setPixel(at(179, 82), 3);
    drawString(s, "c15");
}

void picOwl(Canvas c) {
    Screen& s = c.screen;
    // The body with its two ear tufts, closed round the bottom.
    drawString(s, "bm120,100;m-3,-20;m+3,-20;m-10,-14;m+15,2;m+20,-4;r20;m+20,4;m+15,-2;m-10,14;m+3,20;m-3,20");
    drawString(s, "m-8,8;l54;m-8,-8");
    // Two big round eyes, filled, with black pupils; the beak between them, filled.
    s.drawEllipse(at(139, 65), 10, 3);
    drawString(s, "p15,15");
    s.drawEllipse(step(0, 0), 4, 0);
    drawString(s, "p0,0");
    s.drawEllipse(at(171, 65), 10, 3);
    drawString(s, "p15,15");
    s.drawEllipse(step(0, 0), 4, 0);
    drawString(s, "p0,0");
    drawString(s, "c15;bm-16,8;r1;m+2,4;d2;m-2,4;l2;m-2,-4;u2;m+2,-4;r2;bd1;p15,15;bu4");
    // The feathers brown-red, the wings folded at the sides, a few breast feathers.
    drawString(s, "bm155,95;p2,15");
    drawString(s, "c15;bm123,72;m+4,14;m+2,10;m+6,8;bm187,72;m-4,14;m-2,10;m-6,8");
    drawString(s, "bm148,88;m+3,3;m+3,-3;bm156,94;m+3,3;m+3,-3;bm164,88;m+3,3;m+3,-3");
    // The branch it sits on, and its claws over the branch.
    s.fillBox(at(80, 111), at(240, 116), 3);
    drawString(s, "bm138,108;nd5;nm-3,5;nm+3,5;bm174,108;nd5;nm-3,5;nm+3,5");
}

}  // namespace tolimbo
