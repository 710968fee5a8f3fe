#include "pictures/picture_dispatch.h"

#include "media/draw_string.h"
#include "pictures/word_display.h"

namespace tolimbo {

void showWordPicture(Program& program, int letter, int wordIndex) {
    Screen& screen = program.screen;
    drawString(screen, "bm159,140;c=", program.play.drawColour);
    screen.reseedRandom(screen.secondsSinceMidnight());
    if (letter >= 0 && letter < static_cast<int>(pictureTable.size())) {
        std::span<const PictureEntry> list = pictureTable[static_cast<std::size_t>(letter)];
        if (wordIndex >= 1 && wordIndex <= static_cast<int>(list.size())) {
            const PictureEntry& entry = list[static_cast<std::size_t>(wordIndex - 1)];
            if (entry.numberMode >= 0)
                picNumberWord(program, entry.numberMode);
            else if (entry.routine)
                entry.routine(program);
        }
    }
    drawString(screen, "c=", program.play.drawColour);
}

void showPersonalPicture(Program& program, int entry) {
    PictureRoutine routine = personalPictureMap(entry).routine;
    if (routine) routine(program);
}

void picWordAgain(Program& program) {
    PlayState& play = program.play;
    int savedX = play.wordX;
    int savedY = play.wordY;
    play.wordX = 159;
    play.wordY = 50;
    drawWordCentred(program);
    play.wordX = savedX;
    play.wordY = savedY;
}

}  // namespace tolimbo
