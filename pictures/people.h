#pragma once
// The pictures of people and of the child's own words: the child, the family,
// the friend, the name, the birthday, the age, the phone number and the mail.
// Most read the personal entries; the figures come from pictures/figures.h.
#include <string>
#include <string_view>

#include "pictures/canvas.h"

namespace tolimbo {

void picBoy(Canvas c);
void picGirl(Canvas c);
void picSisterEntry(Canvas c);  // personal entry 6: the girl with a fringe and bunches
void picMom(Canvas c);
void picDad(Canvas c);
void picFamily(Canvas c, const PictureInputs& in);
void picFriend(Canvas c, const PictureInputs& in);
void picUnder(Canvas c);
void picLittle(Canvas c, const PictureInputs& in);
void picKite(Canvas c);

void picName(Canvas c, const PictureInputs& in);
void picSister(Canvas c, const PictureInputs& in);
void picBrother(Canvas c, const PictureInputs& in);
void picAunt(Canvas c);
void picUncle(Canvas c);
void picGrandma(Canvas c);
void picDontWalk(Canvas c, const PictureInputs& in);

void picBirthday(Canvas c, const PictureInputs& in);
void picYearsOld(Canvas c, const PictureInputs& in);
void picPhone(Canvas c, const PictureInputs& in);
void picMail(Canvas c, const PictureInputs& in);
void picBook(Canvas c, const PictureInputs& in);

// Big digits side by side from the pen, one number picture of mode `mode` (12
// at the scale in force, 14 with narrow zones) per character of `text`; a
// character that is no digit counts as 0.
void writeDigits(Canvas c, std::string_view text, int mode, int songsOn);

// Personal entry n (1-25) as text.
const std::string& personalText(const PersonalEntries& entries, int n);

// picMail's address line and the column it is printed from.
struct MailAddress {
    std::string line;
    int column = 0;
};
MailAddress mailAddress(const PersonalEntries& entries);

}  // namespace tolimbo
