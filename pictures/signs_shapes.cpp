// Signs with lettering, a star and a heart, and the four shape words.
//
// The signs' letters are single glyphs in colour 0 with their case fixed by the
// sign, whatever case the child's words are shown in.
#include "media/draw_string.h"
#include "media/glyphs.h"
#include "pictures/outdoors.h"
#include "pictures/word_display.h"

namespace tolimbo {

namespace {

constexpr int kUpper = 0;
constexpr int kLower = 1;

// One letter of a sign, black, at the pen.
void signLetter(Screen& s, int glyph, int size, int lowerCase) { drawGlyph(s, glyph, size, 0, lowerCase); }

// The heart: two mirrored halves up from the tip at (159, 140), filled red.
void drawHeart(Screen& s) {
    drawString(s, "bm159,140;m+45,-54;m+12,-20;m+3,-8;u8;m-3,-8;m-10,-10;m-5,-1;l5;m-5,2;m-10,5;m-10,7;m-12,10");
    drawString(s, "bm159,140;m-45,-54;m-12,-20;m-3,-8;u8;m+3,-8;m+10,-10;m+5,-1;r5;m+5,2;m+10,5;m+10,7;m+12,10;bd2");
    drawString(s, "p2,15");
}

}  // namespace

void picStar(Canvas c) {
    // Ten strokes, each turned by the angle set before it.
    drawString(c.screen,
               "bm159,150;bu50;ta120;u50;ta-30;u50;ta60;u50;ta-90;u50;ta-30;u47;ta-150;u47;ta-90;u50;"
               "ta120;u50;ta-150;u50;ta60;u64;ta120;u14;ta0;bu4;p15,15");
}

void picStop(Canvas c) {
    Screen& s = c.screen;
    s.setGraphicsColours(-1, 0);
    drawString(s, "bm159,140;l35;m-45,-45;u50;m+45,-45;r70;m+45,45;d50;m-45,45;l35");
    drawString(s, "bu2;p2,15");
    drawString(s, "bm111,60;s2");
    signLetter(s, 18, 0, kUpper);
    drawString(s, "bm139,60");
    signLetter(s, 19, 0, kUpper);
    drawString(s, "bm163,44;s4");
    signLetter(s, 14, 16, kLower);
    drawString(s, "bm192,60;s2");
    signLetter(s, 15, 16, kUpper);
    drawString(s, "s4");
}

void picSlow(Canvas c) {
    Screen& s = c.screen;
    s.setGraphicsColours(-1, 0);
    drawString(s, "bm159,146;m-73,-73;m+73,-73;m+73,73;m-73,73");
    drawString(s, "s4;bu2;p15,15");
    drawString(s, "bm115,62;s2");
    signLetter(s, 18, 0, kUpper);
    drawString(s, "bm140,62");
    signLetter(s, 11, 0, kUpper);
    drawString(s, "bm160,46;s4");
    signLetter(s, 14, 16, kLower);
    drawString(s, "bm184,46");
    signLetter(s, 22, 0, kLower);
}

void picHeart(Canvas c) {
    c.screen.setGraphicsColours(-1, 0);
    drawHeart(c.screen);
}

void picLove(Canvas c) {
    Screen& s = c.screen;
    s.setGraphicsColours(-1, 0);
    drawHeart(s);
    drawString(s, "bm120,60;s2");
    signLetter(s, 11, 0, kUpper);
    drawString(s, "bm140,44;s4");
    signLetter(s, 14, 16, kLower);
    drawString(s, "bm165,44");
    signLetter(s, 21, 0, kLower);
    drawString(s, "bm188,60;s2");
    signLetter(s, 4, 0, kUpper);
    drawString(s, "s4");
}

void picExit(Canvas c) {
    Screen& s = c.screen;
    PictureState& state = c.state;
    s.setGraphicsColours(-1, 0);
    // A green sign with the word in capitals: drawWord keeps the case of capital letters in every case mode.
    s.drawBox(at(75, 30), at(245, 102), 3);
    drawString(s, "bm80,40;p1,15");
    state.upperColour = 3;
    state.currentWord = "EXIT";
    state.wordX = 95;
    state.wordY = 50;
    drawWordFromLeft(c);
    state.upperColour = 1;
}

void picAngles(Canvas c) {
    Screen& s = c.screen;
    drawString(s, "c1;bm5,20;d60;r25;bm75,30;r35;m-35,25");
    drawString(s, "c2;bm159,40;m-35,70;r35;bm235,10;m-15,20;m+20,30");
    drawString(s, "c3;bm180,110;m+70,20;m+70,-20;bm40,140;r35;m-10,-20");
}

void picCircles(Canvas c) {
    Screen& s = c.screen;
    struct Circle {
        int x, y, radius, fill;
    };
    constexpr Circle kCircles[] = {
        {30, 20, 10, 1},  {230, 120, 20, 1}, {90, 100, 30, 1}, {220, 40, 16, 2}, {30, 70, 12, 2},
        {260, 60, 18, 2}, {160, 84, 20, 3},  {240, 10, 12, 3}, {120, 32, 24, 3},
    };
    for (const Circle& circle : kCircles) {
        s.drawEllipse(at(circle.x, circle.y), static_cast<float>(circle.radius), 3);
        drawString(s, "p=,3", circle.fill);
    }
}

void picSquares(Canvas c) {
    Screen& s = c.screen;
    struct Square {
        int x1, y1, x2, y2, colour;
    };
    constexpr Square kSquares[] = {
        {12, 10, 36, 23, 1},  {20, 60, 40, 77, 2},     {160, 40, 190, 65, 3}, {220, 10, 260, 43, 1},
        {80, 30, 116, 60, 2}, {270, 100, 300, 125, 3}, {40, 90, 90, 132, 1},  {140, 106, 180, 139, 2},
    };
    for (const Square& q : kSquares) s.fillBox(at(q.x1, q.y1), at(q.x2, q.y2), q.colour);
}

void picTriangles(Canvas c) {
    Screen& s = c.screen;
    drawString(s, "c1;bm5,20;d60;r25;m-25,-60;bm+1,10;p1,1");
    drawString(s, "bm75,30;r34;m-17,34;m-17,-34;bm+4,4;p1,1");
    drawString(s, "c2;bm159,40;m-35,70;r35;u70;bm-1,5;p2,2");
    drawString(s, "bm235,10;m-15,20;m+40,60;m-25,-80;bd10;p2,2");
    drawString(s, "c3;bm180,110;m+70,20;m+70,-20;l140;bm+10,1;p3,3");
    drawString(s, "bm40,140;r35;m+10,-20;m-45,20;bm+10,-2;p3,3");
}

}  // namespace tolimbo
