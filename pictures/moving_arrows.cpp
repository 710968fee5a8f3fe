// Twelve arrows that fly up to the top edge, or fall from it, at random places.
#include "media/draw_string.h"
#include "pictures/motion.h"
#include "pictures/moving.h"

namespace tolimbo {

namespace {

// Random below n, as the pictures take it: INT(r x n).
int randomBelow(Screen& s, int n) { return static_cast<int>(s.nextRandom() * static_cast<float>(n)); }

constexpr int kArrows = 12;
constexpr int kArrowXs = 309;  // the arrow's block is 11 wide

}  // namespace

void picUp(Canvas c) {
    Screen& s = c.screen;
    ImageBuffer& arrow = c.imageBuffers[0];
    s.setGraphicsColours(-1, 0);
    drawString(s, "bm60,130;d8;r10;u8;m-5,-10;m-5,10;bf1;p2,15");
    s.saveBlock(at(60, 110), at(70, 140), arrow);
    s.putBlock(at(60, 110), arrow, PutMode::xorMode);
    Motion motion(s);
    for (int n = 0; n < kArrows; ++n) {
        const int x = randomBelow(s, kArrowXs);
        s.putBlock(at(x, 120), arrow, PutMode::xorMode);
        motion.step();
        // Each rises to the top edge and stays; xor moving passes over the others.
        for (int y = 115; y >= 0; y -= 5) {
            s.putBlock(at(x, y), arrow, PutMode::xorMode);
            s.putBlock(at(x, y + 5), arrow, PutMode::xorMode);
            motion.step();
        }
    }
}

void picDown(Canvas c) {
    Screen& s = c.screen;
    ImageBuffer& arrow = c.imageBuffers[0];
    s.setGraphicsColours(-1, 0);
    drawString(s, "bm60,0;d8;m+5,10;m+5,-10;u8;l10;bf1;p2,15");
    s.saveBlock(at(60, 0), at(70, 23), arrow);
    s.putBlock(at(60, 0), arrow, PutMode::xorMode);
    Motion motion(s);
    for (int n = 0; n < kArrows; ++n) {
        const int x = randomBelow(s, kArrowXs);
        s.putBlock(at(x, 0), arrow, PutMode::xorMode);
        motion.step();
        // Each falls from the top edge and stops at y 120.
        for (int y = 5; y <= 120; y += 5) {
            s.putBlock(at(x, y), arrow, PutMode::xorMode);
            s.putBlock(at(x, y - 5), arrow, PutMode::xorMode);
            motion.step();
        }
    }
}

}  // namespace tolimbo
