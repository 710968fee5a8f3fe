// The birthday cake, with the first line of the birthday tune.
#include "media/draw_string.h"
#include "pictures/changing.h"

namespace tolimbo {

void picCake(Canvas c, const PictureInputs& in) {
    Screen& s = c.screen;
    const float half = c.state.halfTurn;
    const bool songs = in.options.songsOn == 1;
    if (songs) c.tunes.playTune("mbo3c6c8dcfe2");  // plays on while the cake is drawn

    drawString(s, "bm159,80");
    s.drawEllipse(step(0, 0), 40, 3, 0, half, 0.1f);
    drawString(s, "bl40;d40;br80;nu40");
    s.drawEllipse(step(-40, 0), 40, 3, half, 0, 0.1f);
    drawString(s, "bu40;bl1;u8;c0;nr2;c15;u12;r1;nu2;r1;d20;l2;bl10;l2;u8;c0;nr2;c15;u12;r1;nu2;r1;d20;br21;"
                  "u8;c0;nr2;c15;u12;r1;nu2;r1;d20;l2;bd1;p15,15");
    s.drawEllipse(step(-10, -1), 40, 0, 3.1428f, 0, 0.1f);
    drawString(s, "c15");
    // A flame over each wick.
    for (int x : {147, 159, 170}) drawString(s, "c2;bm=,57;m-2,-4;m+2,-6;m+2,6;m-2,4;bu3;p2,2;c15", x);

    if (songs) c.tunes.playTune("mf");  // the phrase ends before the picture does
}

}  // namespace tolimbo
