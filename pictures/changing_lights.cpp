// Lights that change: the traffic light that turns from green to red and back,
// and the lamp that is switched on and off.
#include "media/draw_string.h"
#include "pictures/changing.h"
#include "pictures/word_display.h"

namespace tolimbo {

namespace {

constexpr int kSpellingLevel = 6;

// The lamp of the traffic light under the pen: its fill cleared (with the
// outline, which the fill touches) and its outline drawn again.
void clearLamp(Screen& s) {
    drawString(s, "p0,0");
    s.drawEllipse(step(0, 0), 6, 3);
}

// The bulb on its base, unlit. Leaves the blank band of the word in buffer 3
// and the unlit bulb in buffer 1.
void drawLamp(Canvas c) {
    Screen& s = c.screen;
    s.saveBlock(at(0, 0), at(159, 44), c.imageBuffers[2]);
    drawString(s, "bm159,132;l3;m-8,-2;m-3,-2");
    drawString(s, "u20;nr30;r2;m-2,-16;m-4,-8;m-12,-10;m-8,-10;m-3,-10;u6;m+3,-10;m+8,-10;m+15,-8;m+15,-2;r3");
    drawString(s, "r2;m+15,2;m+15,8;m+8,10;m+3,10;d6;m-3,10;m-8,10;m-12,10;m-4,8;m-2,16;r1;d20;m-3,2;m-8,2;l6");
    // The screw thread of the base, so the bottom reads as a bulb's, not a vase's.
    drawString(s, "bm145,115;r32;bm145,121;r32");
    s.saveBlock(at(118, 18), at(206, 108), c.imageBuffers[0]);
}

// The word band blanked, and `word` written there as the word levels write it.
void blankWord(Canvas c) { c.screen.putBlock(at(90, 155), c.imageBuffers[2], PutMode::copy); }
void writeWord(Canvas c, std::string_view word) {
    c.state.currentWord = word;
    drawWordCentred(c);
}

void unlight(Canvas c) { c.screen.putBlock(at(118, 18), c.imageBuffers[0], PutMode::copy); }

}  // namespace

void picGo(Canvas c, const PictureInputs& in) {
    Screen& s = c.screen;
    ImageBuffer& blank = c.imageBuffers[0];
    s.setGraphicsColours(-1, 0);
    s.saveBlock(at(0, 0), at(159, 44), blank);
    // A post under the box, so it stands like a traffic light in the street.
    drawString(s, "bm157,133;d10;r4;u10");
    drawString(s, "bm159,132;l20;u70;r40;d70;l20");
    for (int lamp = 0; lamp < 3; ++lamp) s.drawEllipse(step(0, lamp == 0 ? -16 : -20), 6, 3);

    drawString(s, "bd40;p1,15");  // green
    s.pauseSeconds(1.5f);
    clearLamp(s);
    drawString(s, "bu20;p3,15");  // amber
    s.pauseSeconds(0.5f);
    clearLamp(s);
    drawString(s, "bu20;p2,15");  // red

    PictureState& st = c.state;
    s.putBlock(at(75, 155), blank, PutMode::copy);
    drawWord(c, "stop", 0, true, 2, 2, st.drawColour);

    drawString(s, "bm159,76");
    s.pauseSeconds(1.5f);
    clearLamp(s);
    drawString(s, "bd40;p1,15");  // green again
    s.putBlock(at(75, 0), blank, PutMode::copy);
    drawWord(c, "go", 155, true, 1, 1, st.drawColour);
    drawString(s, "bm159,116");

    // The spelling level writes the typed word on that line.
    if (in.options.level == kSpellingLevel) s.putBlock(at(75, 155), blank, PutMode::copy);
}

void picLight(Canvas c) {
    drawLamp(c);
    drawString(c.screen, "bm159,72;p3,15");
}

void picOn(Canvas c) {
    Screen& s = c.screen;
    drawLamp(c);
    drawString(s, "bm159,72;p3,15");
    s.pauseSeconds(1.5f);
    blankWord(c);
    unlight(c);
    writeWord(c, "off");
    s.pauseSeconds(1.5f);
    blankWord(c);
    drawString(s, "bm155,80;p15,15");
    writeWord(c, "on");
}

void picOff(Canvas c) {
    Screen& s = c.screen;
    drawLamp(c);
    s.pauseSeconds(1.5f);
    blankWord(c);
    drawString(s, "bm159,72;p15,15");
    writeWord(c, "on");
    s.pauseSeconds(1.5f);
    blankWord(c);
    unlight(c);
    writeWord(c, "off");
}

}  // namespace tolimbo
