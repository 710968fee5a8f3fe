// Still pictures of the sky and of plants, and the striped flag.
#include "media/draw_string.h"
#include "pictures/outdoors.h"

namespace tolimbo {

void picFlag(Canvas c) {
    Screen& s = c.screen;
    s.setGraphicsColours(-1, 0);
    // Six long stripes below the corner, red and brown, from the bottom up.
    drawString(s, "c15;bm60,140");
    for (int i = 0; i < 3; ++i) {
        s.fillBox(step(0, -1), step(225, -9), 2);
        s.fillBox(step(0, -1), step(-225, -9), 3);
    }
    // Seven short stripes to the right of the corner.
    drawString(s, "br100");
    for (int i = 0; i < 3; ++i) {
        s.fillBox(step(0, 0), step(125, -10), 2);
        s.fillBox(step(0, 0), step(-125, -10), 3);
    }
    s.fillBox(step(0, 0), step(125, -10), 2);
    // The corner's outline and its stars: five rows of six, four rows of five between them.
    drawString(s, "c15;bm-225,130");
    drawString(s, "bu60;r100;u70;l100;nd70;bd6;bl6");
    for (int row = 0; row < 5; ++row) {
        for (int star = 0; star < 6; ++star) {
            s.drawEllipse(step(16, 0), 1, 3);
            drawString(s, "P15,15");
        }
        drawString(s, "bd14;bl96");
    }
    drawString(s, "br8;bu7;bu56");
    for (int row = 0; row < 4; ++row) {
        for (int star = 0; star < 5; ++star) {
            s.drawEllipse(step(16, 0), 1, 3);
            drawString(s, "P15,15");
        }
        drawString(s, "bd14;bl80");
    }
    drawString(s, "bm+6,-10;p0,15");
}

void picSun(Canvas c) {
    Screen& s = c.screen;
    s.setGraphicsColours(-1, 0);
    s.drawEllipse(at(105, 50), 35, 3);
    drawString(s, "p15,15");
    // Long and short rays in turn all round.
    for (int a = 0; a <= 340; a += 20) {
        drawString(s, "ta=;br35;nr12;bl35", a);
        drawString(s, "ta=;br35;nr8;bl35", a + 10);
    }
    drawString(s, "ta0");
}

void picMoon(Canvas c) {
    Screen& s = c.screen;
    const float half = c.state.halfTurn;
    s.setGraphicsColours(-1, 0);
    // The left half of a circle, and a wider arc inside it: a crescent between them.
    drawString(s, "bm159,50");
    s.drawEllipse(step(0, 0), 50, 3, half / 2, 1.5f * half);
    s.drawEllipse(step(68, 0), 85, 3, half / 1.26f, 1.21f * half);
    drawString(s, "bm110,50;p15,15");
}

void picTree(Canvas c) {
    Screen& s = c.screen;
    s.setGraphicsColours(-1, 0);
    // The right half and the trunk, the trunk filled brown; then the left half, the tree filled green.
    drawString(s, "bm159,5;m+35,40;l10;m+30,35;l10;m+35,35;l72;nl16;d32;l16;u32;bf2;p3,3;bh2;l72");
    drawString(s, "bm159,5;m-35,40;r10;m-30,35;r10;m-35,35;bm+40,-4;p1,3");
}

void picLeaf(Canvas c) {
    Screen& s = c.screen;
    s.setGraphicsColours(-1, 0);
    // The outline from the stalk end up the left side to the tip and back down the right side.
    drawString(s, "c15;bm145,130;m-4,-15;m-1,-11;m+2,-10;m+4,-8;m+6,-7;m+8,-5;m+10,-3;m+11,-3;m+13,-1");
    drawString(s, "m+3,+13;m+0,+12;m-2,+10;m-3,+9;m-4,+7;m-7,+6;m-9,+4;m-12,+3;m-15,-1");
    drawString(s, "bm165,100;p1,15;bm145,130");
    // The midrib with three veins on each side, then the stalk.
    drawString(s, "c0;m+8,-8;nm-2,-16;nm+16,-2;m+10,-12;nm-2,-14;nm+14,-2;m+10,-12;nm-2,-10;nm+10,-2");
    drawString(s, "m+4,-10;m+12,-14;bm-44,56");
    drawString(s, "c15;m-10,+4;l8;m-8,-3");
}

}  // namespace tolimbo
