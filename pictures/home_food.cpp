// Still pictures of food, drink and the kitchen.
#include "media/draw_string.h"
#include "pictures/pictures.h"
#include "pictures/shared_drawings.h"

namespace tolimbo {

void picApple(Canvas c) {
    Screen& s = c.screen;
    s.setGraphicsColours(-1, 0);
    // Left side up to the stalk, the stalk out and back, the right side down to the bottom.
    drawString(s, "bm159,130;l6;m-6,-1;m-8,-3;m-10,-8;m-10,-16;m-4,-16;u8;m+4,-8;m+10,-8;m+14,-4;m+10,+4");
    drawString(s, "m+8,-8;m+12,-6;m-12,+6;m-8,+8");
    drawString(s, "m+10,-4;m+14,+4;m+10,+8;m+4,+8;d8;m-4,+16;m-10,+16;m-10,+8;m-8,+3;m-6,+1;l6");
    drawString(s, "bu4;p2,15");
}

void picPear(Canvas c) {
    Screen& s = c.screen;
    s.setGraphicsColours(-1, 0);
    drawString(s, "bm159,35;l4;m-10,2;m-4,3;m-4,8;d3;m+3,8;d3;m-2,8;m-8,8;m-4,8;m-2,8;d5;m+4,8;m+13,12;m+14,6;r4");
    drawString(s, "bu90;r4;m+10,2;m+4,3;m+4,8;d3;m-3,8;d3;m+2,8;m+8,8;m+4,8;m+2,8;d5;m-4,8;m-13,12;m-14,6;l4;"
                  "bu2;p1,15;bu88");
    drawString(s, "m+10,-8;m+10,-2");
}

void picBottle(Canvas c) {
    Screen& s = c.screen;
    // Two mirrored halves from the bottom centre: body, shoulders, neck and lip.
    drawString(s, "c15;bm159,140;l22;h3;m-1,-5;u62;m+2,-8;m+6,-8;e8;m+3,-6;u24;h2;u6;e2;u6;r7");
    drawString(s, "bm159,140;r22;e3;m+1,-5;u62;m-2,-8;m-6,-8;h8;m-3,-6;u24;e2;u6;h2;u6;l7");
    drawString(s, "bm159,100;p15,15");
}

void picCup(Canvas c) {
    Screen& s = c.screen;
    // The rim, the body hanging from its two ends, and the handle on the right.
    s.drawEllipse(at(150, 40), 50, 3, -1, -1, 0.12);
    drawString(s, "bm100,40;m+4,+40;m+6,+25;m+8,+13;m+12,+6;m+20,+2;m+20,-2;m+12,-6;m+8,-13;m+6,-25;m+4,-40");
    drawString(s, "bm196,55;m+19,-3;m+11,+6;m+5,+12;m-3,+14;m-10,+11;m-29,+9");
    drawString(s, "bm195,64;m+17,-2;m+7,+6;m+1,+10;m-6,+9;m-24,+8");
    drawString(s, "bm150,90;p2,15;bm225,70;p2,15;c15");
}

void picGlass(Canvas c) {
    Screen& s = c.screen;
    s.setGraphicsColours(-1, 0);
    // The foot, the bowl with the drink's surface, then the drink in red.
    drawString(s, "bm125,140;m+24,4;r20;m+24,-4;u16;m-24,4;l20;m-24,-4;nd16;u8");
    drawString(s, "m-8,-2;m-4,-2;u100;nr92;e1;r90;f1;d18;nl92;d82");
    drawString(s, "m-4,2;m-8,2;d8;bh4;p2,3");
}

void picIceCream(Canvas c) {
    Screen& s = c.screen;
    // The cone, a round scoop on it, and the cone's waffle pattern below the scoop.
    drawString(s, "c15;bm159,144;nm+30,-95;m-30,-95");
    s.drawEllipse(at(159, 41), 44);
    drawString(s, "p15,15");
    drawString(s, "bm154,128;m+14,-14;bm164,128;m-14,-14;bm150,116;m+25,-25;bm168,116;m-25,-25;"
                  "bm146,104;m+25,-25;bm172,104;m-25,-25;bm143,92;m+13,-13;bm175,92;m-13,-13");
}

void picJar(Canvas c) {
    Screen& s = c.screen;
    // Jar and lid as two mirrored halves from the bottom centre, the lid closed off below.
    drawString(s, "c15;bm162,144;l26;m-6,-3;m-3,-5;u78;m+4,-6;m+8,-4;m+3,-4;u3;l6;u15;r26");
    drawString(s, "bm162,144;r26;m+6,-3;m+3,-5;u78;m-4,-6;m-8,-4;m-3,-4;u3;r6;u15;l26");
    drawString(s, "bm136,41;r52");
    s.drawBox(at(138, 66), at(188, 94), 3);
    // The lid in colour 3 with its grip lines, the jelly in colour 2 round the label.
    drawString(s, "bm162,34;p15,15");
    for (int x = 142; x <= 182; x += 5) s.drawLine(at(x, 28), at(x, 39), 0);
    drawString(s, "bm162,120;p2,15;c15");
    s.moveCursor(10, 19);
    s.printText("GRAPE", Ending::none);
    s.moveCursor(11, 19);
    s.printText("JELLY", Ending::none);
}

void picJuice(Canvas c) {
    Screen& s = c.screen;
    s.setGraphicsColours(-1, 0);
    // Front face with its label, the side, the sloping top, the side's gable and the fin.
    drawString(s, "c15;bm112,56;r66;d80;l66;u80");
    s.drawBox(at(115, 59), at(176, 133), 3);
    drawString(s, "bm178,56;m+9,-6;d80;m-9,+6");
    drawString(s, "bm112,56;m+5,-38;r66;m-5,+38");
    drawString(s, "bm183,18;m+4,+32");
    drawString(s, "bm117,18;u10;r66;d10");
    // The carton red, its label and top brown.
    drawString(s, "bm113,100;p2,15;bm182,90;p2,15;bm183,30;p2,15;bm150,12;p2,15");
    drawString(s, "bm142,132;p3,15");
    drawString(s, "bu80;p3,15");
    // A small red apple beside the words.
    s.drawEllipse(at(123, 76), 5, 2);
    drawString(s, "p2,2;bu4;m+4,-4");
    s.moveCursor(9, 18);
    s.printText("APPLE", Ending::none);
    s.moveCursor(11, 18);
    s.printText("JUICE", Ending::none);
    drawString(s, "c15");
}

void picMilk(Canvas c) {
    Screen& s = c.screen;
    // Front face, side, the sloping top, the side's gable and the fin.
    drawString(s, "c15;bm117,50;r48;d71;l48;u71");
    drawString(s, "bm165,50;m+18,-12;d71;m-18,+12");
    drawString(s, "bm117,50;m+9,-20;r48;m-9,+20");
    drawString(s, "bm174,30;m+9,+8");
    drawString(s, "bm126,30;u5;r48;d5");
    // A white carton with a blue side.
    drawString(s, "bm140,100;p15,15;bm150,40;p15,15;bm150,28;p15,15");
    drawString(s, "bm174,80;p1,15;bm176,36;p1,15");
    // The front's top edge and the fin's foot in black, so the white parts stay apart.
    s.drawLine(at(118, 50), at(164, 50), 0);
    s.drawLine(at(127, 30), at(173, 30), 0);
    drawString(s, "c15");
    s.moveCursor(9, 17);
    s.printText("MILK", Ending::none);
}

void picPot(Canvas c) {
    Screen& s = c.screen;
    // Lip, body and the long handle as one outline, a hanging hole in the handle's end.
    drawString(s, "c15;bm136,54;r108;d4;l4;d34;m-6,+8;m-8,+2;l72;m-8,-2;m-6,-8;u20;m-80,-4;l34;m-7,-2;m-2,-4;"
                  "m+1,-4;m+6,-2;m+36,+2;m+80,+4;u4;l4;u4");
    s.drawEllipse(at(27, 62), 3);
    drawString(s, "bm190,80;p15,15");
    // The rim told from the body.
    s.drawLine(at(141, 58), at(239, 58), 0);
    drawString(s, "c15");
}

void picPlate(Canvas c) {
    Screen& s = c.screen;
    drawFork(s, 25, 146);
    drawSpoon(s, 293, 142);
    drawKnife(s, 258, 150);
    s.drawEllipse(at(145, 75), 90, 3);
    s.drawEllipse(at(145, 75), 76, 1);
    s.drawEllipse(at(145, 75), 72, 1);
    drawString(s, "br75;p1,1;c15");
}

void picFork(Canvas c) { drawFork(c.screen, 159, 140); }
void picSpoon(Canvas c) { drawSpoon(c.screen, 159, 140); }
void picKnife(Canvas c) { drawKnife(c.screen, 159, 150); }

}  // namespace tolimbo
