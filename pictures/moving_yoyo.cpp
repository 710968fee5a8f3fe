// A girl plays with a yo-yo: six times up to her hand and, five times, down again.
#include "media/draw_string.h"
#include "pictures/figures.h"
#include "pictures/motion.h"
#include "pictures/moving.h"

namespace tolimbo {

void picYoYo(Canvas c) {
    Screen& s = c.screen;
    FigureColours& f = c.state.figure;
    ImageBuffer& yoyo = c.imageBuffers[0];
    drawString(s, "bm112,147");
    f.hairStyle = 1;
    f.shoeColour = 3;
    f.shirtColour = 1;
    f.legwearColour = 2;
    drawGirlHead(c);
    drawBodyYoyoArm(c);  // with the skirt and legs
    // The yo-yo and its string up to the hand.
    s.drawEllipse(at(151, 118), 4, 2);
    drawString(s, "p2,2;c15;u50");
    s.saveBlock(at(147, 114), at(155, 122), yoyo);
    Motion motion(s);
    for (int n = 1; n <= 6; ++n) {
        // Up, the string shortening from the yo-yo's centre to the hand.
        for (int y = 110; y >= 66; y -= 4) {
            s.putBlock(at(147, y + 4), yoyo, PutMode::xorMode);
            s.putBlock(at(147, y), yoyo, PutMode::copy);
            drawString(s, "bd4;br4;u=", y - 62);
            drawString(s, "l4");
            motion.step();
        }
        if (n == 6) break;  // the last time it stays up at the hand
        s.pauseSeconds(0.6f);
        for (int y = 66; y <= 110; y += 4) {
            s.putBlock(at(147, y), yoyo, PutMode::xorMode);
            s.putBlock(at(147, y + 4), yoyo, PutMode::copy);
            drawString(s, "bd4;br4;u=", y - 58);
            drawString(s, "l4");
            motion.step();
        }
        s.pauseSeconds(0.1f);
    }
}

}  // namespace tolimbo
