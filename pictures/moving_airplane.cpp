// An airplane takes off, flies away, comes back along the top in both
// directions and lands. Image buffer 1 holds it facing right, 2 facing left.
#include "media/draw_string.h"
#include "pictures/motion.h"
#include "pictures/moving.h"

namespace tolimbo {

void picAirplane(Canvas c) {
    Screen& s = c.screen;
    ImageBuffer& right = c.imageBuffers[0];
    ImageBuffer& left = c.imageBuffers[1];
    drawString(s, "bm5,136");
    drawString(s, "u10;r3;m+1,6;m+20,-2;m+10,4;d2;l10;bl4;nl20;bm+3,-2;m-10,6;r5;m+10,-6;bl2;p15,15");
    s.saveBlock(at(0, 126), at(40, 154), right);
    {
        Motion motion(s);
        // Take-off run: the delay before each step shortens as the plane speeds up.
        for (int x = 0; x <= 150; x += 2) {
            s.busyLoop((152 - x) / 4);
            s.putBlock(at(x, 126), right, PutMode::copy);
            motion.step();
        }
        // Climb away to the right, then leave.
        int y = 126;
        for (int x = 152; x <= 270; x += 2) {
            --y;
            s.putBlock(at(x, y), right, PutMode::copy);
            motion.step();
        }
        s.putBlock(at(270, y), right, PutMode::xorMode);
        motion.step();
        s.pauseSeconds(0.8f);

        // Back along the top, facing left.
        drawString(s, "bm317,12");
        drawString(s, "u10;l3;m-1,6;m-20,-2;m-10,4;d2;r10;br4;nr20;bm-3,-2;m+10,6;l5;m-10,-6;br2;p15,15");
        s.saveBlock(at(274, 0), at(319, 20), left);
        for (int x = 274; x >= 0; x -= 2) {
            s.putBlock(at(x, 0), left, PutMode::copy);
            motion.step();
        }
        s.putBlock(at(0, 0), left, PutMode::xorMode);
        motion.step();
        s.pauseSeconds(0.8f);

        // And along the top facing right.
        for (int x = 0; x <= 274; x += 2) {
            s.putBlock(at(x, 0), right, PutMode::copy);
            motion.step();
        }
        s.putBlock(at(274, 0), right, PutMode::xorMode);
        motion.step();
        s.pauseSeconds(0.8f);

        // Descent from where the climb ended (y 66) down to the runway (y 129).
        for (int x = 274; x >= 150; x -= 2) {
            ++y;
            s.putBlock(at(x, y), left, PutMode::copy);
            motion.step();
        }
        // Landing run: the delay lengthens as the plane slows down.
        for (int x = 148; x >= 2; x -= 2) {
            s.busyLoop((300 - x) / 4);
            s.putBlock(at(x, y), left, PutMode::copy);
            motion.step();
        }
    }
}

}  // namespace tolimbo
