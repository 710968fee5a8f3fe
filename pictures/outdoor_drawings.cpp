#include "pictures/outdoor_drawings.h"

#include <cmath>

#include "media/draw_string.h"

namespace tolimbo {

void drawSpokedWheel(Canvas canvas, int radius, int hub) {
    Screen& s = canvas.screen;
    canvas.state.glyphSize = radius;
    const int g = canvas.state.glyphSize;
    // The tyre between two circles, filled.
    s.drawEllipse(step(0, 0), static_cast<float>(g), 3);
    s.drawEllipse(step(0, 0), static_cast<float>(g - 4), 3);
    drawString(s, "bl=;br2;p15,15;bl2;br=", g, g);
    // The hub.
    s.drawEllipse(step(0, 0), static_cast<float>(hub), 3);
    drawString(s, "p15,15");
    // Spokes from the hub's rim, up at every 20 degrees and down halfway between.
    const int spoke = static_cast<int>(std::lround(g * 0.833333));
    for (int a = 0; a <= 360; a += 20) drawString(s, "ta=;br=;nu=;bl=", a, hub, spoke, hub);
    for (int a = -10; a <= 350; a += 20) drawString(s, "ta=;br=;nd=;bl=", a, hub, spoke, hub);
    drawString(s, "ta0");
}

void drawSwingFrame(Screen& s, int x, int y) {
    // Left A-frame, the top bar with two swings hanging from it, right A-frame.
    drawString(s, "bm=,=", x, y);
    drawString(s, "m+10,-100;nm+8,85;r25;d65;r25;u65;nl25;r20;d65;r25;u65;nl25;r20;nm-10,100;m+8,85");
}

void drawSlide(Screen& s, int x, int y) {
    drawString(s, "bm=,=", x, y);
    // The ladder post, then the chute curving down to the left, filled, and its rail.
    drawString(s, "u87;m-10,20;m-15,20;m-10,10;m-20,10;m-40,10;nd10");
    drawString(s, "bm+95,-70;l4;m-10,20;m-15,20;m-10,10;m-20,9;m-36,8;d4;be2;p15,15;bg2");
    drawString(s, "m-4,-12;nd10;m+40,-10;m+20,-10;m+10,-10;m+15,-20;m+10,-20");
    drawString(s, "nm+4,12;l4;m-10,20;m-15,20;m-10,10;m-20,9;m-36,8;d4;be2;p15,15;bg2;bm+95,-70");
    // The platform at the top and the ladder's far post.
    drawString(s, "bl4;u16;r24;bd16;nl20;m+4,12;u16;m-4,-12;bd2;p15,15;bm+4,26;nl20;nd85");
    for (int rung = 0; rung < 8; ++rung) drawString(s, "bd10;nl20");
}

void drawHorseOutline(Screen& s, bool longTail) {
    // The face down to the nose and the lower lip; the ear, the neck and the back to the rump.
    drawString(s, "c15;bm90,44;m-28,+18;m-10,+8;d8;m+8,+4;m+10,-2");
    drawString(s, "bm90,44;u14;m+4,-12;m+6,+10;m+4,+4;m+20,+30;m+36,+2;m+40,-2;m+35,-3");
    if (longTail) {
        drawString(s, "m+10,+7;m+7,+14;m+4,+20;m+2,+18;m-4,+12;m-6,-4;m-1,-16;m-3,-18;m-4,-14;m-2,-8");
    } else {
        // A short tail ending in a tuft, then the rump closed behind it.
        drawString(s, "m+7,+5;m+4,+10;m+1,+14;nm-3,6;nm-1,7;nd7;nm+1,7;nm+3,6");
        drawString(s, "bm235,59;m+3,+11");
    }
    // The hind legs, the belly, the front legs, the chest and the throat back to the lip.
    drawString(s,
               "m+2,+14;m-4,+16;m-4,+10;m+2,+24;m+4,+6;l12;m-2,-20;m-2,-12;m-6,-8;m-2,+12;d22;m+2,+6;l10;"
               "m-2,-28;m-4,-12;l50;m-10,+4;d30;m+2,+6;l10;m-2,-32;m-2,-4;m-2,+6;m-2,+24;m+2,+6;l12;u30;"
               "m-2,-12;m-2,-16;m-6,-16;m-20,+10;m-14,+4");
    // The eye, 22 right and 20 up of the lip; the mane down the neck from behind the ears; the near ear.
    s.drawEllipse(step(22, -20), 4, 3, -1, -1, 0.6);
    drawString(s, "bm+12,-28");
    for (int i = 0; i < 10; ++i) drawString(s, "bm+2,3;nm+6,3");
    drawString(s, "bm-34,-30;u1;m+10,-10;r3;m-6,11;bl5");
}

void drawHorseEarDetail(Screen& s) { drawString(s, "bm+6,-6;p15,15;bm-9,6;c0;nm+11,-11;br8;m+6,-11"); }

}  // namespace tolimbo
