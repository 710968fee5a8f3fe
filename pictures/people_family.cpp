// The child, the family and the friend, drawn with the figure builder. The
// colour changes made here stay in the figure colours for the pictures after.
#include <cctype>
#include <utility>

#include "media/draw_string.h"
#include "pictures/figures.h"
#include "pictures/people.h"
#include "pictures/pictures.h"
#include "pictures/word_display.h"

namespace tolimbo {

namespace {

// The next child of a row wears the last one's trousers as a shirt and the
// other way round, with shoes to match the shirt.
void swapClothes(FigureColours& f) {
    std::swap(f.shirtColour, f.legwearColour);
    f.shoeColour = f.shirtColour;
}

void printAt(Screen& s, int row, int column, const std::string& text) {
    s.moveCursor(row, column);
    s.printText(text, Ending::none);
}

void writeCentred(Canvas c, const std::string& text, int y) {
    c.state.currentWord = text;
    drawWord(c, text, y, true, c.state.upperColour, c.state.lowerColour, c.state.drawColour);
}

}  // namespace

const std::string& personalText(const PersonalEntries& entries, int n) {
    if (n == 23) return entries.childState;
    if (n == 24) return entries.birthMonth;
    if (n == 25) return entries.birthDate;
    return entries.personalWords.at(static_cast<std::size_t>(n - 1));
}

void picBoy(Canvas c) { drawBoy(c, 160, 170); }

void picGirl(Canvas c) {
    c.state.figure.hairStyle = 1;
    drawGirl(c, 160, 170);
}

void picSisterEntry(Canvas c) {
    c.state.figure.hairStyle = 2;
    drawGirl(c, 160, 170);
}

void picMom(Canvas c) {
    FigureColours& f = c.state.figure;
    f.shoeColour = 3;
    f.shirtColour = 2;
    f.legwearColour = 1;
    drawWoman(c, 160, 135);
}

void picDad(Canvas c) {
    FigureColours& f = c.state.figure;
    f.shoeColour = 3;
    f.shirtColour = 1;
    f.legwearColour = 2;
    drawMan(c, 160, 135);
}

void picFamily(Canvas c, const PictureInputs& in) {
    Screen& s = c.screen;
    FigureColours& f = c.state.figure;
    const PersonalEntries& p = in.personal;
    if (!personalText(p, 5).empty()) {
        f.shoeColour = 3;
        f.shirtColour = 1;
        f.legwearColour = 2;
        drawMan(c, 110, 135);
        printAt(s, 18, 11, personalText(p, 5));
    }
    if (!personalText(p, 4).empty()) {
        picMom(c);
        printAt(s, 19, 19, personalText(p, 4));
    }
    std::swap(f.shirtColour, f.legwearColour);
    const std::string& sex = personalText(p, 11);
    if (!sex.empty() && std::toupper(static_cast<unsigned char>(sex[0])) == 'M') {
        drawBoy(c, 200, 164);
    } else {
        f.hairStyle = 1;
        f.shoeColour = f.shirtColour;
        drawGirl(c, 200, 164);
    }
    printAt(s, 18, 23, personalText(p, 1));
    if (!personalText(p, 6).empty()) {
        swapClothes(f);
        f.hairStyle = 2;
        drawGirl(c, 56, 164);
        printAt(s, 19, 5, personalText(p, 6));
    }
    swapClothes(f);
    if (!personalText(p, 7).empty()) {
        drawBoy(c, 240, 164);
        printAt(s, 19, 28, personalText(p, 7));
    }
    swapClothes(f);
}

void picFriend(Canvas c, const PictureInputs& in) {
    Screen& s = c.screen;
    FigureColours& f = c.state.figure;
    const PersonalEntries& p = in.personal;
    // The band at the top is still blank: its copy wipes the friend's name
    // the caller wrote at the bottom, so both names stand where the two
    // children stand.
    s.saveBlock(at(0, 0), at(319, 44), c.imageBuffers[0]);
    writeCentred(c, personalText(p, 1), 1);
    s.putBlock(at(0, 155), c.imageBuffers[0], PutMode::copy);
    writeCentred(c, personalText(p, 13), 159);
    f.shirtColour = 1;
    f.legwearColour = 2;
    f.shoeColour = 1;
    // The sex entries are compared whole with a capital F here.
    if (personalText(p, 14) == "F") {
        f.hairStyle = 2;
        drawGirl(c, 120, 160);
    } else {
        drawBoy(c, 120, 160);
    }
    swapClothes(f);
    if (personalText(p, 11) == "F") {
        f.hairStyle = 1;
        drawGirl(c, 180, 160);
    } else {
        drawBoy(c, 180, 160);
    }
}

void picUnder(Canvas c) {
    FigureColours& f = c.state.figure;
    picTable(c);
    f.shoeColour = 2;
    f.shirtColour = 1;
    f.legwearColour = 3;
    f.hairStyle = 1;
    drawGirl(c, 112, 176);
    f.shoeColour = 3;
    f.legwearColour = 2;
    drawBoy(c, 150, 166);
    f.shirtColour = 2;
    f.legwearColour = 1;
    f.hairStyle = 2;
    drawGirl(c, 188, 169);
}

void picLittle(Canvas c, const PictureInputs& in) {
    Screen& s = c.screen;
    drawGirl(c, 120, 170);
    s.pauseSeconds(2);
    s.fillBox(at(0, 155), at(319, 199), 0);
    c.state.currentWord = "big";
    drawString(s, "s4");
    c.state.glyphSize = 16;
    drawWordCentred(c);
    drawWoman(c, 190, 145);
    // The spelling level writes the typed word in that band next.
    if (in.options.level == option::spellingLevel) s.fillBox(at(0, 155), at(319, 199), 0);
}

void picKite(Canvas c) {
    Screen& s = c.screen;
    FigureColours& f = c.state.figure;
    // The kite in the upper right, filled, with a short tail; its string
    // zigzags down to the child's hands.
    drawString(s, "BM275,40;s2;ta-45;u65;ta+22;u35;ta+112;u35;ta0;d65;bm+2,-6;p2,15;bm-2,6;s4;m-5,-2;m-5,-4;"
                  "m-10,-2;bm+20,8");
    drawString(s, "m-20,4;m-20,8;m-20,4;m-20,8;m-20,4;m-20,8;m-20,4;m-10,8;m-10,4;m-40,6");
    drawString(s, "bm-10,74;s4");
    f.shirtColour = 1;
    f.legwearColour = 2;
    f.shoeColour = 3;
    f.capColour = f.legwearColour;
    sidePoseStand(c);
}

}  // namespace tolimbo
