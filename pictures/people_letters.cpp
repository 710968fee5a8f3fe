// The child's name on paper: a letter addressed to the child, and the child's
// own book on a shelf of storybooks.
#include <cmath>

#include "media/draw_string.h"
#include "pictures/people.h"

namespace tolimbo {

namespace {

void printAt(Screen& s, int row, int column, const std::string& text) {
    s.moveCursor(row, column);
    s.printText(text, Ending::none);
}

}  // namespace

MailAddress mailAddress(const PersonalEntries& entries) {
    MailAddress a;
    a.line = personalText(entries, 1) + " " + personalText(entries, 2) + " " + personalText(entries, 3);
    if (a.line.size() > 28) a.line = personalText(entries, 1) + " " + personalText(entries, 3);
    // Centred on the envelope, halves to even; never right of column 15, and
    // never left of the first column however long the name.
    const float centred = (28.0f - static_cast<float>(a.line.size())) / 2.0f + 8.0f;
    a.column = static_cast<int>(std::nearbyint(centred));
    if (a.column > 15) a.column = 15;
    if (a.column < 1) a.column = 1;
    return a;
}

void picMail(Canvas c, const PictureInputs& in) {
    Screen& s = c.screen;
    const MailAddress a = mailAddress(in.personal);
    printAt(s, 11, a.column, a.line);
    printAt(s, 12, a.column, personalText(in.personal, 22) + ", " + in.personal.childState);
    printAt(s, 7, 32, "25c");
    printAt(s, 6, 9, "Santa Claus");
    drawString(s, "bm50,130;r240;u100;l240;d100");
    drawString(s, "bm242,40;r35;d20;l35;u20");
}

void picBook(Canvas c, const PictureInputs& in) {
    Screen& s = c.screen;
    struct Title {
        int y1, y2, row, column;
        const char* text;
    };
    static constexpr Title kShelf[] = {
        {48, 68, 8, 3, "THREE LITTLE PIGS"}, {69, 80, 10, 5, "PETER PAN"},     {81, 97, 12, 5, "PINOCCHIO"},
        {98, 116, 14, 5, "SNOW WHITE"},      {117, 142, 17, 5, "MOTHER GOOSE"},
    };
    for (const Title& t : kShelf) {
        s.drawBox(at(10, t.y1), at(160, t.y2), 3);
        printAt(s, t.row, t.column, t.text);
    }
    // The child's book standing on the right: front, spine edge and the top of the pages.
    s.drawBox(at(185, 142), at(310, 12), 3);
    drawString(s, "m+3,-4;d130;m-3,4");
    drawString(s, "bl120;u130");
    drawString(s, "l2;nm+6,-4;bl3;m+6,-4;r122;bm-6,2;p15,15;m+6,-2");
    printAt(s, 5, 29, personalText(in.personal, 1) + "'s");
    printAt(s, 7, 30, "Book");
}

}  // namespace tolimbo
