// The open hand, and the left and right hands that blink.
#include <string>

#include "media/draw_string.h"
#include "pictures/changing.h"

namespace tolimbo {

namespace {

// From the wrist point: the thumb, four fingers spreading to the right (the
// last with the palm's outer edge), and the heel of the palm back to the wrist.
constexpr std::string_view kHand[] = {
    "u29;m-5,-19;m-15,-29;m-2,-8;u4;m+5,-4;m+5,2;m+20,35;r4",
    "m-1,-44;m+1,-10;m+4,-4;r6;m+4,4;m+1,10;m+2,46",
    "m+1,-53;m+2,-12;m+4,-4;r6;m+4,4;m+1,12;d55",
    "m+4,-48;m+2,-10;m+4,-4;r6;m+4,4;d10;m-2,50",
    "m+18,-30;m+4,-6;m+5,-1;m+4,3;m+1,5;m-13,31;m+6,22;m-5,20;m-23,13",
    "m-15,5;m-25,-3;m-22,-9;bm+2,-5",
};

// The same strokes with left and right exchanged. The hand is written with
// u, d, l, r and relative m only.
std::string mirrored(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        char& ch = out[i];
        if (ch == 'l') {
            ch = 'r';
        } else if (ch == 'r') {
            ch = 'l';
        } else if (ch == 'm' && i + 1 < out.size()) {
            char& sign = out[++i];
            sign = sign == '+' ? '-' : '+';
        }
    }
    return out;
}

// Both hands, one filled and blinking between outline and fill: the hand at
// x1 (filled at once) and the hand at x2 drawn as an outline, then copied as
// it is and filled.
void blinkingHands(Canvas c, bool leftBlinks) {
    Screen& s = c.screen;
    const int blinkX = leftBlinks ? 8 : 161;
    drawString(s, leftBlinks ? "bm270,130" : "bm30,130");
    drawOpenHand(s, leftBlinks);
    drawString(s, "p15,15");
    drawString(s, leftBlinks ? "bm30,130" : "bm270,130");
    drawOpenHand(s, !leftBlinks);
    s.saveBlock(at(blinkX, 7), at(blinkX + 131, 142), c.imageBuffers[0]);
    drawString(s, "bm-40,-30;p15,15");
    s.saveBlock(at(blinkX, 7), at(blinkX + 131, 142), c.imageBuffers[1]);
    for (int i = 0; i < 2; ++i) {
        s.pauseSeconds(1);
        s.putBlock(at(blinkX, 7), c.imageBuffers[0], PutMode::copy);
        s.pauseSeconds(1);
        s.putBlock(at(blinkX, 7), c.imageBuffers[1], PutMode::copy);
    }
}

}  // namespace

void drawOpenHand(Screen& screen, bool mirror) {
    for (std::string_view stroke : kHand) {
        if (mirror)
            drawString(screen, mirrored(stroke));
        else
            drawString(screen, stroke);
    }
}

void picHand(Canvas c) {
    drawString(c.screen, "bm109,130");
    drawOpenHand(c.screen, false);
    drawString(c.screen, "p15,15");
}

void picLeft(Canvas c) { blinkingHands(c, true); }

void picRight(Canvas c) { blinkingHands(c, false); }

}  // namespace tolimbo
