/*
 * Draws the picture for a list word or a personal entry. It looks up a PictureEntry or
 * PersonalPicture and calls whichever of its routines is set, with a Canvas built from the
 * Program. showWordPicture brackets each word picture with pen and colour setup and a clock-based
 * reseed. picWordAgain borrows the shared word position and then puts it back.
 */
#include "pictures/picture_dispatch.h"

#include "media/draw_string.h"
#include "pictures/word_display.h"
#include "state/program.h"

namespace tolimbo {

void showWordPicture(Program& program, int letter, int wordIndex) {
    Screen& screen = program.screen;
    drawString(screen, "bm159,140;c=", program.play.drawColour);
    screen.reseedRandom(screen.secondsSinceMidnight());
    // Letter 0-25 picks a row; anything else draws nothing, but the pen setup before and the
    // colour reset after still run.
    if (letter >= 0 && letter < static_cast<int>(pictureTable.size())) {
        std::span<const PictureEntry> list = pictureTable[static_cast<std::size_t>(letter)];
        // wordIndex is 1-based: word 3 of letter b reads list[2].
        if (wordIndex >= 1 && wordIndex <= static_cast<int>(list.size())) {
            const PictureEntry& entry = list[static_cast<std::size_t>(wordIndex - 1)];
            Canvas canvas = canvasOf(program);
            entry.draw(canvas, inputsOf(program));
        }
    }
    drawString(screen, "c=", program.play.drawColour);
}

void PictureEntry::draw(Canvas canvas, const PictureInputs& inputs) const {
    // Number words are tested first; a row with no routine and numberMode -1 draws nothing.
    if (numberMode >= 0)
        picNumberWord(canvas, inputs, numberMode);
    else if (routine)
        routine(canvas);
    else if (routineWithInputs)
        routineWithInputs(canvas, inputs);
}

void showPersonalPicture(Program& program, int entry) {
    const PersonalPicture& picture = personalPictureMap(entry);
    Canvas canvas = canvasOf(program);
    if (picture.routine)
        picture.routine(canvas);
    else if (picture.routineWithInputs)
        picture.routineWithInputs(canvas, inputsOf(program));
}

void picWordAgain(Canvas canvas) {
    PictureState& play = canvas.state;
    int savedX = play.wordX;
    int savedY = play.wordY;
    // The saved position is put back because drawWord overwrites wordX while centring and
    // advancing.
    play.wordX = 159;
    play.wordY = 50;
    drawWordCentred(canvas);
    play.wordX = savedX;
    play.wordY = savedY;
}

}  // namespace tolimbo
