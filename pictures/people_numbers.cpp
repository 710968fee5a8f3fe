// The child's numbers in big digits: the birthday with its song, the age and
// the phone number on a telephone.
#include <string>

#include "media/draw_string.h"
#include "pictures/number_pictures.h"
#include "pictures/people.h"
#include "pictures/word_display.h"

namespace tolimbo {

void writeDigits(Canvas c, std::string_view text, int mode, int songsOn) {
    for (char ch : text) {
        const int digit = ch >= '0' && ch <= '9' ? ch - '0' : 0;
        showNumberPicture(c, mode, digit, songsOn);
    }
}

void picBirthday(Canvas c, const PictureInputs& in) {
    const int songsOn = in.options.songsOn;
    // The song starts in the background and goes on while the date is drawn.
    if (songsOn == option::on) c.tunes.playTune("mbo3c6c8dcfe2");
    c.state.currentWord = in.personal.birthMonth;
    drawWord(c, in.personal.birthMonth, 30, true, c.state.upperColour, c.state.lowerColour, c.state.drawColour);
    drawString(c.screen, "bm124,85;s8");
    writeDigits(c, in.personal.birthDate, kWriteDigit, songsOn);
    if (songsOn == option::on) {
        c.tunes.playTune("c6c8dcgf2");
        c.tunes.playTune("c6c8>c<afed2");
        c.tunes.playTune("b-6b-8afgf2");
        c.tunes.playTune("mf");  // returns when the whole song has been played
    }
}

void picYearsOld(Canvas c, const PictureInputs& in) {
    drawString(c.screen, "s8;bm140,70");
    writeDigits(c, personalText(in.personal, 12), kWriteDigit, in.options.songsOn);
}

void picPhone(Canvas c, const PictureInputs& in) {
    Screen& s = c.screen;
    // The body on its base, and the handset resting on it.
    drawString(s, "bm116,154;u12;m+6,-80;r16;d6;r50;u6;r16;m+6,80;nl94;d12;l94");
    drawString(s, "bm+5,-80;m-30,2;m+4,-24;m+4,-4;r128;m+4,4;m+4,24;m-30,-2");
    // Keys 1 to 9 in three rows, then 0 under the middle.
    const int rows[3] = {11, 13, 15};
    for (int n = 1; n <= 9; ++n) {
        const int row = rows[(n - 1) / 3];
        const int column = 2 * ((n - 1) % 3) + 18;
        s.moveCursor(row, column);
        s.printNumber(n, Ending::none);
        s.drawBox(at(8 * column - 3, 8 * row - 10), step(10, 10), 3);
    }
    s.moveCursor(17, 21);
    s.printText("0", Ending::none);
    s.drawBox(at(157, 126), at(167, 136), 3);
    drawString(s, "bd1;p1,3");
    drawString(s, "bd12;p1,3");
    drawString(s, "bu90;p2,3;c3");
    const std::string& number = personalText(in.personal, 19);
    if (number.size() > 6) {
        drawString(s, "bm70,16");
        writeDigits(c, std::string_view(number).substr(0, 3), kWriteSmallDigit, in.options.songsOn);
        drawString(s, "bd8;nr20;d1;nr20;d1;r20;bm+8,-10");
        writeDigits(c, std::string_view(number).substr(number.size() - 4), kWriteSmallDigit, in.options.songsOn);
    }
}

}  // namespace tolimbo
