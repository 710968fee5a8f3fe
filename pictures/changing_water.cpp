// Water: drops from a tap fill a basin, and rain falls.
#include "media/draw_string.h"
#include "pictures/changing.h"

namespace tolimbo {

namespace {

// Half the width of the water after k drops: it widens quickly while the
// basin's sides slope and stops at the basin's width.
int waterHalfWidth(int k) {
    if (k < 4) return 5 * k + 15;
    if (k < 12) return k / 2 - 2 + 35;
    return 40;
}

}  // namespace

void picWater(Canvas c) {
    Screen& s = c.screen;
    ImageBuffer& drop = c.imageBuffers[0];
    drawString(s, "bm212,39;nl13;r12;u20;m-5,-10;m-10,-2;l90;nu7;bd20;nd122;r80;d12");
    drawString(s, "bm212,145;r15;m+20,-4;m+5,-8;u10;l80;d10;m+5,8;m+20,4;r15");
    // The tap's handle on top of the spout.
    drawString(s, "bm205,7;u5;nl6;r6");
    for (int k = 1; k <= 20; ++k) {
        for (int y = 41; y <= 50; ++y)
            for (int x = 200; x <= 223; ++x) s.setPixel(at(x, y), 3);
        s.saveBlock(at(200, 40), at(223, 50), drop);
        for (int y = 4; y <= 96; y += 4) {
            s.putBlock(at(200, y + 40), drop, PutMode::xorMode);
            s.putBlock(at(200, y + 36), drop, PutMode::xorMode);
        }
        s.putBlock(at(200, 136), drop, PutMode::xorMode);

        const int w = waterHalfWidth(k);
        drawString(s, "bm212,=", 145 - k);
        drawString(s, "nr=", w);
        drawString(s, "l=", w);
    }
}

void picRain(Canvas c) {
    Screen& s = c.screen;
    const QuickStrokes quick(s);
    struct Streak {
        int x, y;
    };
    for (int i = 0; i < 420; ++i) {
        Streak streaks[3];
        for (Streak& st : streaks) {
            st.x = randomBelow(s, 319);
            st.y = randomBelow(s, 144);
            s.drawLine(at(st.x, st.y), at(st.x, st.y + 10), 3);
        }
        for (const Streak& st : streaks) s.drawLine(at(st.x, st.y), at(st.x, st.y + 10), 0);
    }
}

}  // namespace tolimbo
