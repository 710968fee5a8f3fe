// Front-view people: four heads and the bodies that hang from their chins.
#include "pictures/figures.h"

#include "media/draw_string.h"

namespace tolimbo {

namespace {

// A circle looks round on the 320 x 200 screen: its height is 213/256 of its
// radius, so the bottom of a head of radius 12 lies 10 below its centre and of
// radius 14, 12 below.
int headDrop(int radius) { return radius == 12 ? 10 : 12; }

// The head circle 100 above S; leaves the pen at its centre.
void headCircle(Screen& s, int radius, int colour) {
    drawString(s, "s4;bu100");
    s.drawEllipse(step(0, 0), static_cast<float>(radius), colour);
}

// From the head centre to the chin, where the neck starts.
void toChin(Screen& s, int cx, int cy, int radius) { drawString(s, "s4;bm=,=", cx - 4, cy + headDrop(radius)); }

// Curls: circles of radius `curl` on a ring of radius `ring`, from the left side
// below the middle over the top to the right side.
void drawCurls(Screen& s, int cx, int cy, int ring, int curl) {
    drawString(s, "bm=,=", cx, cy);
    for (int a = 20; a >= -200; a -= 10) {
        drawString(s, "ta=bl=", a, ring);
        s.drawEllipse(step(0, 0), static_cast<float>(curl));
        drawString(s, "ta=br=", a, ring);
    }
    drawString(s, "ta0");
}

// Short hair: a tuft over each ear and a fan of strokes over the top, at the
// scale the head gives (radius value 24 at "s2" for the man, 40 at "s1" for the boy).
void drawShortHair(Screen& s, int cx, int cy, int scale, int radius) {
    drawString(s, "bm=,=;s=", cx, cy, scale);
    drawString(s, "br=br3;m-1,-3;m+4,-6;m+2,1;m+2,6;m-6,10;bm-4,-11;bl=", radius, radius);
    drawString(s, "bl=", radius);
    drawString(s, "bl3;m+1,-3;m-4,-6;m-2,1;m-2,6;m+6,10;bm+4,-11;br=", radius);
    const int r = radius - 1;
    for (int a = -26; a >= -174; a -= 3) drawString(s, "ta=bl=nm-8,5;br=", a, r, r);
    drawString(s, "ta0;s4");
}

// The girl's second style: a thick fringe and a bunch falling from each side,
// tied where it leaves the head.
void drawFringeAndBunches(Screen& s, const FigureColours& f, int cx, int cy) {
    for (int i = 0; i < 9; ++i) s.drawLine(at(cx - 8 + 2 * i, cy - 10), at(cx - 8 + 2 * i, cy - 5));
    for (int i = 0; i < 3; ++i) s.drawLine(at(cx - 9 + i, cy - 9 + i), at(cx + 9 - i, cy - 9 + i));
    for (int side : {-1, 1}) {
        const int x = cx + side * 12;
        const int y = cy - 5;
        s.drawLine(at(x, y), at(x + side * 8, y + 8));
        s.drawLine(at(x, y), at(x + side * 6, y + 11));
        s.drawLine(at(x, y), at(x + side * 3, y + 12));
        // The tie: a band of skin colour with a black middle.
        s.drawEllipse(at(x + side, y + 1), 2, f.skinColour);
        s.setPixel(at(x + side, y + 1), 0);
    }
}

// Eyes (small lids over a pupil), a two-dot nose and a smile; `apart` is the
// distance between the eyes: 8 for a child's face, 10 for a grown-up's.
void drawFace(Screen& s, float halfTurn, int cx, int cy, int apart) {
    const int half = apart / 2;
    for (int side : {-1, 1}) {
        s.drawEllipse(at(cx + side * half, cy - 1), 2, 3, 0, halfTurn);
        s.setPixel(at(cx + side * half, cy - 1), 3);
    }
    const int mouth = apart == 8 ? 5 : 6;
    s.setPixel(at(cx - 1, cy + 3), 3);
    s.setPixel(at(cx + 1, cy + 3), 3);
    drawString(s, "bm=,=;c3", cx - 4, cy + mouth);
    drawString(s, "m+2,2;m+2,1;m+2,-1;m+2,-2;bl8");
}

// The neck: the chin opened in black, the two sides in skin colour; ends at
// the right end of the collar.
void drawNeck(Screen& s, const FigureColours& f) { drawString(s, "c0;nr8;d1;nr8;c=nu1;d1;r8;nu2", f.skinColour); }

// The torso from the collar's right end round to its left end, then filled;
// ends at the left end of the waist. Only the arms differ between the poses.
// Each cuff is drawn in the shirt's colour after its hand, so the outline the
// shirt's fill stops at stays whole where the hand meets it.
void torsoArmsDown(Screen& s, const FigureColours& f) {
    drawString(s, "c=nl8;r2;m+6,2;f5;d8;nl4", f.shirtColour);
    drawString(s, "c=d4;m-2,1;m-1,-1;u3;m-2,2;m+1,-3", f.handColour);
    drawString(s, "c=u6;h3", f.shirtColour);
    drawString(s, "m-2,12;l16;m-2,-12;g3;d6;nl4");
    drawString(s, "c=m+1,3;m-2,-2;d3;m-1,1;m-2,-1;u4", f.handColour);
    drawString(s, "c=u8;e5;m+6,-2;r2", f.shirtColour);
    drawString(s, "bd1;p=,=bm-4,17", f.shirtColour, f.shirtColour);
}

// Right arm stretched out from the shoulder to the waist's right end.
void rightArmOut(Screen& s, const FigureColours& f) {
    drawString(s, "c=nl8;r2;m+6,2;m+22,2", f.shirtColour);
    drawString(s, "c=r3;d4;l3", f.handColour);
    drawString(s, "c=nu4;m-24,0;m-2,10;l16", f.shirtColour);
}

void leftArmDown(Screen& s, const FigureColours& f) {
    drawString(s, "m-2,-12;g3;d6;nl4");
    drawString(s, "c=m+1,3;m-2,-2;d3;m-1,1;m-2,-1;u4", f.handColour);
    drawString(s, "c=u8;e5;m+6,-2;r2", f.shirtColour);
}

void fillTorso(Screen& s, const FigureColours& f) {
    drawString(s, "bd1;p=,=bm-4,17", f.shirtColour, f.shirtColour);
}

void torsoArmsOut(Screen& s, const FigureColours& f) {
    rightArmOut(s, f);
    drawString(s, "m-2,-10;m-24,0");
    drawString(s, "c=l3;u4;r3", f.handColour);
    drawString(s, "c=nd4;m+22,-2;m+6,-2;r2", f.shirtColour);
    fillTorso(s, f);
}

void torsoArmsUp(Screen& s, const FigureColours& f) {
    drawString(s, "c=nl8;r2;m+6,2;m+22,-12", f.shirtColour);
    drawString(s, "c=bm+2,4;m+3,-2;m-2,-4;m-3,2", f.handColour);
    drawString(s, "c=m+2,4;m-26,12;m-2,12;l16;m-2,-12;m-26,-16", f.shirtColour);
    drawString(s, "c=m-3,-3;m+2,-4;m+3,3", f.handColour);
    drawString(s, "c=nm-2,4;m+22,16;m+6,-2;r2", f.shirtColour);
    fillTorso(s, f);
}

void torsoYoyoArm(Screen& s, const FigureColours& f) {
    rightArmOut(s, f);
    leftArmDown(s, f);
    fillTorso(s, f);
}

void drawShoe(Screen& s, const FigureColours& f) {
    drawString(s, "c=nl4;m+1,3;m-3,1;m-3,-1;m+1,-3;bf2;p=,=bh2", f.shoeColour, f.shoeColour, f.shoeColour);
}

void drawTrousers(Screen& s, const FigureColours& f) {
    const int c = f.legwearColour;
    drawString(s, "c=nr16;m-1,26;r6;m+3,-20;m+3,20;r6;m-1,-26;bm-1,2;p=,=bd24;br1", c, c, c);
    drawShoe(s, f);
    drawString(s, "c=bl8;l4;br4", f.skinColour);
    drawShoe(s, f);
}

}  // namespace

void drawGirlHead(Canvas c) {
    Screen& s = c.screen;
    const FigureColours& f = c.state.figure;
    headCircle(s, 12, 3);
    const int cx = s.penX(), cy = s.penY();
    if (f.hairStyle == 1)
        drawCurls(s, cx, cy, 13, 2);
    else
        drawFringeAndBunches(s, f, cx, cy);
    drawFace(s, c.state.halfTurn, cx, cy, 8);
    toChin(s, cx, cy, 12);
}

void drawWomanHead(Canvas c) {
    Screen& s = c.screen;
    headCircle(s, 14, c.state.figure.skinColour);
    const int cx = s.penX(), cy = s.penY();
    drawCurls(s, cx, cy, 14, 3);
    drawFace(s, c.state.halfTurn, cx, cy, 10);
    s.drawLine(at(cx - 5, cy + 12), at(cx + 5, cy + 12), 0);
    toChin(s, cx, cy, 14);
}

void drawManHead(Canvas c) {
    Screen& s = c.screen;
    headCircle(s, 14, 3);
    const int cx = s.penX(), cy = s.penY();
    drawShortHair(s, cx, cy, 2, 24);
    drawFace(s, c.state.halfTurn, cx, cy, 10);
    s.drawLine(at(cx - 5, cy + 12), at(cx + 5, cy + 12), 0);
    toChin(s, cx, cy, 14);
}

void drawBoyHead(Canvas c) {
    Screen& s = c.screen;
    headCircle(s, 12, 3);
    const int cx = s.penX(), cy = s.penY();
    drawShortHair(s, cx, cy, 1, 40);
    drawFace(s, c.state.halfTurn, cx, cy, 8);
    toChin(s, cx, cy, 12);
}

void drawSkirtAndLegs(Canvas c) {
    Screen& s = c.screen;
    const FigureColours& f = c.state.figure;
    const int leg = f.legwearColour;
    // The fill's seed steps one left of the skirt's right edge: straight below
    // the waist's right end it lies on that edge at "s4" and would fill nothing.
    drawString(s, "c=nr16;m-4,18;r24;m-4,-18;bd2;bl1;p=,=br1;bm-2,16", leg, leg, leg);
    drawString(s, "c=d10", f.skinColour);
    drawShoe(s, f);
    drawString(s, "c=u10;bl4;d10;l4;nu10;br4", f.skinColour);
    drawShoe(s, f);
}

void drawFemaleBody(Canvas c) {
    drawNeck(c.screen, c.state.figure);
    torsoArmsDown(c.screen, c.state.figure);
    drawSkirtAndLegs(c);
}

void drawMaleBody(Canvas c) {
    drawNeck(c.screen, c.state.figure);
    torsoArmsDown(c.screen, c.state.figure);
    drawTrousers(c.screen, c.state.figure);
}

void drawBodyArmsOut(Canvas c) {
    drawNeck(c.screen, c.state.figure);
    torsoArmsOut(c.screen, c.state.figure);
    drawSkirtAndLegs(c);
}

void drawBodyArmsUp(Canvas c) {
    drawNeck(c.screen, c.state.figure);
    torsoArmsUp(c.screen, c.state.figure);
    drawSkirtAndLegs(c);
}

void drawBodyYoyoArm(Canvas c) {
    drawNeck(c.screen, c.state.figure);
    torsoYoyoArm(c.screen, c.state.figure);
    drawSkirtAndLegs(c);
}

void drawGirl(Canvas c, int x, int y) {
    drawString(c.screen, "bm=,=", x, y);
    drawGirlHead(c);
    drawFemaleBody(c);
}

void drawBoy(Canvas c, int x, int y) {
    drawString(c.screen, "bm=,=", x, y);
    drawBoyHead(c);
    drawMaleBody(c);
}

void drawWoman(Canvas c, int x, int y) {
    drawString(c.screen, "bm=,=", x, y);
    drawWomanHead(c);
    drawString(c.screen, "s6");
    drawFemaleBody(c);
    drawString(c.screen, "s4");
}

void drawMan(Canvas c, int x, int y) {
    drawString(c.screen, "bm=,=", x, y);
    drawManHead(c);
    drawString(c.screen, "s6");
    drawMaleBody(c);
    drawString(c.screen, "s4");
}

}  // namespace tolimbo
