// Still pictures of things that roll or float: a bike, a wheel, a sailing
// boat, a train and a wagon.
#include "media/draw_string.h"
#include "pictures/outdoor_drawings.h"
#include "pictures/outdoors.h"

namespace tolimbo {

void picBike(Canvas c) {
    Screen& s = c.screen;
    drawString(s, "bm110,99");
    drawSpokedWheel(c, 30, 4);
    drawString(s, "bm215,99");
    drawSpokedWheel(c, 30, 4);
    // The frame from the back wheel's centre: chain stay, seat tube and seat stay, top tube,
    // down tube and the fork to the front wheel.
    drawString(s, "c15;bm110,99;r50;m-16,-42;m-34,42;bm+34,-42;r54;d10;m-38,32;bm+38,-32;m+17,32");
    // The seat on its post, filled.
    drawString(s, "bm144,57;m-2,-7;bm130,46;r8;m+2,-2;r12;m+4,2;d2;m-4,2;l20;m-2,-2;u2;bm+10,1;p15,15");
    // The handlebar on its stem.
    drawString(s, "bm198,57;m-2,-10;nr5;l10;m-3,4");
    // The cranks and the pedals, filled.
    s.drawEllipse(at(160, 99), 5, 3);
    drawString(s, "nm+8,13;nm-8,-13");
    s.fillBox(at(163, 111), at(174, 114), 3);
    s.fillBox(at(146, 84), at(157, 87), 3);
}

void picWheel(Canvas c) {
    drawString(c.screen, "bm159,89");
    drawSpokedWheel(c, 50, 7);
}

void picBoat(Canvas c) {
    Screen& s = c.screen;
    // The hull, filled; the mast and a triangular sail, filled.
    drawString(s, "c3;bm60,120;d4;m+8,8;m+10,5;r125;m+25,-10;m+10,-7;nl178;l40;bd2;p3,3;bu2");
    drawString(s, "c3;u100;m-100,80;r100;bh4;p2,3;bf4");
    // A curved sail on the other side of the mast, filled.
    drawString(s, "c3;bm198,24;m+12,10;m+9,12;m+6,14;m+3,16;m-1,14;m-3,8;l26");
    drawString(s, "bm205,70;p1,3;c15");
}

void picTrain(Canvas c) {
    Screen& s = c.screen;
    s.drawLine(at(0, 144), at(319, 144), 3);
    drawString(s, "bm289,135");
    // The engine: two wheels, then its body with the cab, chimney and dome, filled.
    s.drawEllipse(step(0, 0), 10, 3);
    s.drawEllipse(step(-60, 0), 10, 3);
    drawString(s, "bm+80,4;l11;bl18;l42;bl18;l15;u20;r4;u40;l4;u2;r40;d2;nl40;l4;d24");
    drawString(s, "r18;u10;m+4,-2;r2;m+4,2;d10;r18;u8;m-5,-10;u8;r16;d8;m-5,10;d8;r17;d36;bh4;p1,15;bf4;bl25");
    // Two cars, each coupled to the one in front.
    for (int car = 0; car < 2; ++car) {
        drawString(s, "bm-80,-4;l10;u2;nr10;d6");
        s.drawEllipse(step(-20, -4), 10, 3);
        s.drawEllipse(step(-40, 0), 10, 3);
        drawString(s, "bm+60,4;l11;bl18;l22;bl18;l11;u24;r80;d24;bh3;p2,3;bf3");
    }
}

void picWagon(Canvas c) {
    Screen& s = c.screen;
    s.setGraphicsColours(-1, 0);
    // The raised handle with its grip, the body filled red, and two green wheels.
    drawString(s, "bm159,120;u8;ta45;u44;ta-45;u2;ta0");
    s.drawEllipse(step(-4, -2), 4, 3);
    drawString(s, "bm+4,2;ta45;d42;ta0;u10;r90;d22;l90;be1;p2,15");
    s.drawEllipse(at(174, 129), 10, 3);
    drawString(s, "p1,15");
    s.drawEllipse(at(234, 129), 10, 3);
    drawString(s, "p1,15");
}

}  // namespace tolimbo
