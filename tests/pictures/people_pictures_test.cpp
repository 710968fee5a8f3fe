// The pictures of the child's people and words: who is drawn for which
// entries, where the names are printed, the colours handed on to the next
// figure, the mail's column, the phone's number, the birthday's song.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/draw_string.h"
#include "media/glyphs.h"
#include "parents/personal_words_file.h"
#include "pictures/people.h"
#include "pictures/picture_dispatch.h"
#include "pictures/word_display.h"
#include "platform/font8x8.h"
#include "platform/headless/headless_host.h"
#include "state/program.h"

namespace tolimbo {
namespace {

// Builds a program on a headless host with level 5, case mode 1 and songs off, stores the given
// personal entries by number and clears a graphics screen for the pictures to draw on; pixels are
// read back from the host's video memory.
struct PeopleScreen {
    HeadlessHost host;
    Program program{host.platform()};

    explicit PeopleScreen(std::initializer_list<std::pair<int, std::string>> entries = {}) {
        program.upperWidths = kUpperWidths;
        program.lowerWidths = kLowerWidths;
        program.options.level = 5;
        program.options.caseMode = 1;
        program.options.songsOn = 0;
        // personalEntry returns a writable reference; entries not listed keep whatever the freshly
        // built Program holds.
        for (const auto& [n, text] : entries) personalEntry(program.personal, n) = text;
        Screen& s = program.screen;
        s.selectScreen(ScreenKind::graphics);
        s.setGraphicsColours(0, 1);
        s.clearScreen();
        // Sets the draw state a picture starts from; the fuzz test at the end repeats the same
        // command before each picture.
        drawString(s, "s4;bm159,140;c3");
    }
    // canvas and inputs are rebuilt from the program on every call, so entries set after
    // construction, as in the second family test, still reach the picture.
    Canvas canvas() { return canvasOf(program); }
    PictureInputs inputs() { return inputsOf(program); }
    void draw(void (*pic)(Canvas, const PictureInputs&)) { pic(canvas(), inputs()); }
    int pixel(int x, int y) { return host.video.pixel(x, y); }
    // Counts nonzero pixels in an inclusive box, so (0, 0, 319, 199) covers the whole screen.
    int count(int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += pixel(x, y) != 0;
        return n;
    }
    // row and column are 1-based 8 by 8 text cells, so row 18, column 23 starts at x 176, y 136.
    // Every pixel of each cell must match the font bitmap, bit 7 being the leftmost, so missing
    // ink and extra ink both fail; colour is not checked.
    bool textAt(int row, int column, const std::string& text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const std::uint8_t* rows = fontGlyph(static_cast<std::uint8_t>(text[i]));
            const int x0 = 8 * (column - 1 + static_cast<int>(i)), y0 = 8 * (row - 1);
            for (int dy = 0; dy < 8; ++dy)
                for (int dx = 0; dx < 8; ++dx)
                    if ((pixel(x0 + dx, y0 + dy) != 0) != (((rows[dy] >> (7 - dx)) & 1) != 0)) return false;
        }
        return true;
    }
    // A front-view child standing at S: a skirt is filled between the tops of
    // the legs, trousers leave it black.
    bool girlAt(int sx, int sy) { return pixel(sx, sy - 58) != 0; }
};

// Entry 11 holds the child's sex; "F" does not start with M, so the child is drawn as a girl.
const std::vector<std::pair<int, std::string>> kFamily = {
    {1, "Ann"}, {2, "Marie"}, {3, "Lee"}, {4, "Mary"}, {5, "Tom"}, {6, "Sue"}, {7, "Ben"}, {11, "F"},
};

// With only entry 1 set, both sides of the screen stay black. The child is a girl because entry 11
// is empty, and she stands alone at (200, 164) with the name in row 18 from column 23.
TEST(PicFamily, OnlyTheChildIsDrawnWhenNoOneElseIsEntered) {
    PeopleScreen p({{1, "Ann"}});
    p.draw(picFamily);
    EXPECT_EQ(p.count(0, 0, 170, 199), 0) << "no dad, mom or sister";
    EXPECT_EQ(p.count(225, 0, 319, 199), 0) << "no brother";
    EXPECT_TRUE(p.girlAt(200, 164));
    EXPECT_TRUE(p.textAt(18, 23, "Ann"));
}

TEST(PicFamily, EachMemberHasANameUnderItAndTheColoursMoveOn) {
    PeopleScreen p;
    // The entries are set after construction; draw() rebuilds the inputs, so the picture still
    // sees them.
    for (const auto& [n, text] : kFamily) personalEntry(p.program.personal, n) = text;
    p.draw(picFamily);
    const struct {
        int row, column;
        const char* name;
    } names[] = {{18, 11, "Tom"}, {19, 19, "Mary"}, {18, 23, "Ann"}, {19, 5, "Sue"}, {19, 28, "Ben"}};
    for (const auto& n : names) EXPECT_TRUE(p.textAt(n.row, n.column, n.name)) << n.name;
    EXPECT_TRUE(p.girlAt(56, 164)) << "the sister";
    EXPECT_FALSE(p.girlAt(240, 164)) << "the brother";
    // These are the colours the last figure drawn left in play state, and the next picture starts
    // from them.
    const FigureColours& f = p.program.play.figure;
    EXPECT_EQ(f.shirtColour, 2);
    EXPECT_EQ(f.legwearColour, 1);
    EXPECT_EQ(f.shoeColour, 2);
    EXPECT_EQ(f.hairStyle, 2);
}

// picFamily upper-cases the first character and looks for M; picFriend
// compares the whole entry with a capital F.
TEST(PeoplePictures, SexEntriesChooseGirlOrBoy) {
    const struct {
        std::string childSex, friendSex;
        bool familyGirl, friendGirl, childGirl;  // the child in picFamily; the two of picFriend
    } cases[] = {
        {"m", "M", false, false, false},   {"M", "F", false, true, false}, {"f", "f", true, false, false},
        {"F", "F", true, true, true},      {"", "", true, false, false},   {"Male", "Female", false, false, false},
    };
    for (const auto& c : cases) {
        // A fresh screen for each picture, so figure colours left by picFamily cannot reach
        // picFriend.
        PeopleScreen family({{1, "Ann"}, {11, c.childSex}});
        family.draw(picFamily);
        EXPECT_EQ(family.girlAt(200, 164), c.familyGirl) << "family, sex '" << c.childSex << "'";

        PeopleScreen friends({{1, "Ann"}, {11, c.childSex}, {13, "Max"}, {14, c.friendSex}});
        friends.draw(picFriend);
        EXPECT_EQ(friends.girlAt(120, 160), c.friendGirl) << "friend, sex '" << c.friendSex << "'";
        EXPECT_EQ(friends.girlAt(180, 160), c.childGirl) << "child, sex '" << c.childSex << "'";
    }
}

TEST(PicFriend, TheFriendsNameReplacesTheOneAtTheBottom) {
    PeopleScreen p({{1, "Ann"}, {13, "Max"}});
    p.program.play.currentWord = "Maxwell";
    drawWordCentred(p.canvas());  // as the caller left it, wider than the friend's name
    p.draw(picFriend);
    EXPECT_GT(p.count(0, 0, 319, 44), 0) << "the child's name at the top";
    // "Max" centred is narrower than "Maxwell", so the left part of the band is clear only if the
    // old word was erased and not just drawn over.
    EXPECT_EQ(p.count(0, 155, 90, 199), 0) << "the wider word at the bottom is gone";
    EXPECT_GT(p.count(120, 159, 200, 199), 0) << "the friend's name";
}

// Each PeopleScreen owns its own program, so copying play.figure is how mom's colours are handed
// to the girl.
TEST(PeoplePictures, ColourChangesCarryOverToTheNextFigure) {
    PeopleScreen p;
    picMom(p.canvas());
    PeopleScreen next;
    next.program.play.figure = p.program.play.figure;
    picGirl(next.canvas());
    EXPECT_EQ(next.pixel(160, 170 - 80), 2) << "the girl wears mom's shirt colour";
    EXPECT_EQ(next.pixel(158, 170 - 62), 1) << "and her skirt colour";
    EXPECT_EQ(next.program.play.figure.hairStyle, 1);

    // picSisterEntry sets hair style 2 even though the girl had just left it at 1.
    picSisterEntry(next.canvas());
    EXPECT_EQ(next.program.play.figure.hairStyle, 2);
}

TEST(PicMail, AddressColumnAndTheLongNameRule) {
    const struct {
        const char* first;
        const char* middle;
        const char* last;
        const char* line;
        int column;
    } cases[] = {
        {"Ann", "Marie", "Lee", "Ann Marie Lee", 15},                              // 15.5 -> 15 at most
        {"Bo", "", "Li", "Bo  Li", 15},                                            // short: 19 -> 15
        {"Alexandra", "Jo", "Smithson", "Alexandra Jo Smithson", 12},              // 21: 11.5 -> 12
        {"Alexandra", "Josephine", "Smithson", "Alexandra Josephine Smithson", 8},  // 28 fits
        {"Alexandra", "Josephines", "Smithsonian", "Alexandra Smithsonian", 12},   // 33 > 28: first and last
        {"Maximiliana-Gwendolyn-Rose", "X", "Featherstonehaugh-Cholmondeley",
         "Maximiliana-Gwendolyn-Rose Featherstonehaugh-Cholmondeley", 1},          // never left of column 1
    };
    for (const auto& c : cases) {
        // The city comes from entry 22 and the state is set on the personal record directly; the
        // names fill entries 1 to 3.
        PeopleScreen p({{1, c.first}, {2, c.middle}, {3, c.last}, {22, "Boston"}});
        p.program.personal.childState = "MA";
        // mailAddress works out the line and its column without drawing, so the rule is checked
        // even for lines too long to be printed.
        const MailAddress a = mailAddress(p.program.personal);
        EXPECT_EQ(a.line, c.line);
        EXPECT_EQ(a.column, c.column) << c.line;
        p.draw(picMail);
        // The printed text is checked only for lines of at most 20 characters; longer lines are
        // checked only through the computed address.
        if (a.line.size() <= 20) {
            EXPECT_TRUE(p.textAt(11, a.column, a.line)) << c.line;
            EXPECT_TRUE(p.textAt(12, a.column, "Boston, MA")) << c.line;
        }
    }
}

TEST(PicMail, StampAndSender) {
    PeopleScreen p({{1, "Ann"}});
    p.draw(picMail);
    EXPECT_TRUE(p.textAt(7, 32, "25c"));
    EXPECT_TRUE(p.textAt(6, 9, "Santa Claus"));
}

// The number is drawn only when its entry is longer than six characters, a dash counting as one:
// six digits stay hidden, while seven digits or "555-1234" show. The phone itself is the same in
// every case.
TEST(PicPhone, TheNumberInBigDigitsOnlyWhenLongerThanSix) {
    const struct {
        const char* number;
        bool shown;
    } cases[] = {{"", false}, {"555123", false}, {"5551234", true}, {"555-1234", true}};
    for (const auto& c : cases) {
        PeopleScreen p({{19, c.number}});
        p.draw(picPhone);
        EXPECT_EQ(p.count(0, 0, 319, 40) > 0, c.shown) << c.number;
        EXPECT_EQ(p.pixel(130, 120), 1) << "the body";
        EXPECT_EQ(p.pixel(110, 60), 2) << "the handset";
        EXPECT_GT(p.count(144, 80, 150, 87), 4) << "key 1's digit in its box";
        EXPECT_EQ(p.pixel(146, 79), 0) << "inside key 1's box, left black";
        EXPECT_GT(p.count(160, 128, 166, 135), 4) << "key 0";
    }
    // Three digits, the dash, four digits.
    PeopleScreen p({{19, "5551234"}});
    // The entry holds no dash, yet the picture draws one after the third digit.
    p.draw(picPhone);
    EXPECT_GT(p.count(70, 16, 120, 32), 0);
    EXPECT_GT(p.count(121, 24, 150, 26), 20) << "the dash";
    EXPECT_GT(p.count(156, 16, 319, 32), 0);
}

// Keeps only the frequencies, so two recordings match even if their note lengths differ.
std::vector<int> frequencies(const HeadlessHost& host) {
    std::vector<int> f;
    for (const RecordedTone& t : host.tones()) f.push_back(t.frequency);
    return f;
}

// The month and the date are drawn whether songs are on or off; only the sound differs.
TEST(PicBirthday, SilentWithSongsOffAndEndsWithTheSongWithSongsOn) {
    PeopleScreen quiet({{1, "Ann"}});
    quiet.program.personal.birthMonth = "June";
    quiet.program.personal.birthDate = "12";
    quiet.draw(picBirthday);
    EXPECT_TRUE(quiet.host.tones().empty());
    EXPECT_GT(quiet.count(0, 30, 319, 75), 0) << "the month";
    EXPECT_GT(quiet.count(124, 85, 190, 120), 0) << "the date";
    EXPECT_EQ(quiet.program.screen.drawState().scale, 8);

    PeopleScreen sung({{1, "Ann"}});
    sung.program.options.songsOn = 1;
    sung.program.personal.birthMonth = "June";
    sung.program.personal.birthDate = "12";
    sung.draw(picBirthday);
    EXPECT_FALSE(sung.program.tunes.busy()) << "the picture ends with the song";
    // The same notes as the whole tune played in one go.
    HeadlessHost reference;
    {
        TunePlayer player(reference.platform());
        player.playTune("mfo3c6c8dcfe2c6c8dcgf2c6c8>c<afed2b-6b-8afgf2");
    }
    EXPECT_EQ(frequencies(sung.host), frequencies(reference));
    // Fixes the count at 25 notes, so two empty recordings cannot pass the comparison above.
    EXPECT_EQ(frequencies(sung.host).size(), 25u);
}

// With no age entry nothing is inked, yet the pen still ends at (140, 70); the second half shows
// the age is drawn there when one is given.
TEST(PicYearsOld, AnEmptyAgeOnlyMovesThePen) {
    PeopleScreen p;
    p.draw(picYearsOld);
    EXPECT_EQ(p.count(0, 0, 319, 199), 0);
    EXPECT_EQ(p.program.screen.penX(), 140);
    EXPECT_EQ(p.program.screen.penY(), 70);

    PeopleScreen five({{12, "5"}});
    five.draw(picYearsOld);
    EXPECT_GT(five.count(140, 70, 180, 110), 0);
}

// At both levels the current word becomes "big" and the woman is drawn. At level 5 the band from y
// 155 down holds ink; at level 6 it is left empty.
TEST(PicLittle, TheBigWordGoesAtTheWordLevelsAndTheBandIsEmptiedAtLevelSix) {
    for (int level : {5, 6}) {
        PeopleScreen p;
        p.program.options.level = level;
        p.draw(picLittle);
        EXPECT_EQ(p.program.play.currentWord, "big");
        if (level == 6)
            EXPECT_EQ(p.count(0, 155, 319, 199), 0);
        else
            EXPECT_GT(p.count(0, 155, 319, 199), 0);
        EXPECT_GT(p.count(170, 20, 210, 140), 0) << "the woman";
    }
}

// The pictures run one after another on one screen, and each replaces the current word: first the
// last name from entry 3, then the sister from entry 6, then fixed words.
TEST(PeoplePictures, WordsWrittenBecomeTheCurrentWord) {
    PeopleScreen p({{1, "Ann"}, {2, "Marie"}, {3, "Lee"}, {6, "Sue"}});
    p.draw(picName);
    EXPECT_EQ(p.program.play.currentWord, "Lee");
    EXPECT_GT(p.count(0, 0, 319, 40), 0);
    EXPECT_GT(p.count(0, 90, 319, 130), 0);
    p.draw(picSister);
    EXPECT_EQ(p.program.play.currentWord, "Sue");
    picGrandma(p.canvas());
    EXPECT_EQ(p.program.play.currentWord, "Grandma");
    p.program.screen.setGraphicsColours(-1, 0);
    p.draw(picDontWalk);
    EXPECT_EQ(p.program.play.currentWord, "walk");
    EXPECT_EQ(p.host.video.palette, 1);
    // picDontWalk clears the screen, so the names drawn earlier in the top band are gone.
    EXPECT_EQ(p.count(0, 0, 319, 80), 0) << "the screen was cleared";
}

// Each entry number must map to the named routine and, through showPersonalPicture, put some ink
// in the top 151 rows. Entries 1 and 15 fall back to redrawing the word, so currentWord is set
// first.
TEST(PersonalPictures, EachFamilyEntryReachesItsPicture) {
    const struct {
        int entry;
        const char* name;
    } rows[] = {{4, "picMom"},   {5, "picDad"},      {6, "picSisterEntry"}, {7, "picBoy"},
                {8, "picUncle"}, {9, "picAunt"},     {10, "picGrandma"},    {13, "picFriend"},
                {1, "picWordAgain"}, {15, "picWordAgain"}};
    for (const auto& r : rows) {
        EXPECT_EQ(personalPictureMap(r.entry).name, r.name) << r.entry;
        PeopleScreen p({{1, "Ann"}, {13, "Max"}});
        p.program.play.currentWord = "Ann";
        showPersonalPicture(p.program, r.entry);
        EXPECT_GT(p.count(0, 0, 319, 150), 0) << "entry " << r.entry << " draws";
    }
}

// The entries come from a file a parent may have edited by hand: any text, of
// any length, must draw without ending the program.
TEST(PeoplePictures, AnyEntriesDrawWithoutAFatalError) {
    // A fixed seed makes every run replay the same entries; the multiply-add wraps modulo 2 to the
    // 32 on the unsigned type.
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    void (*const pictures[])(Canvas, const PictureInputs&) = {picFamily, picFriend,   picLittle, picName,
                                                              picSister, picBrother, picDontWalk, picBirthday,
                                                              picYearsOld, picPhone, picMail,  picBook};
    // The first 30 rounds use entries shorter than 12 characters; the last 30 use entries of up to
    // 69.
    for (int round = 0; round < 60; ++round) {
        PeopleScreen p;
        p.program.options.songsOn = static_cast<int>(next() % 2);
        p.program.options.mouseFlag = 1;
        for (int n = 1; n <= 25; ++n) {
            std::string text(next() % (round < 30 ? 12 : 70), ' ');
            // About one character in three is a digit, so number-like entries occur; the rest are
            // any byte from 1 to 255, never a NUL.
            for (char& ch : text) ch = static_cast<char>(next() % 3 == 0 ? '0' + next() % 10 : 1 + next() % 255);
            personalEntry(p.program.personal, n) = text;
        }
        // The screen and draw state are reset before each picture, but the entries and the play
        // state carry on through the round.
        for (auto pic : pictures) {
            p.program.screen.selectScreen(ScreenKind::graphics);
            p.program.screen.clearScreen();
            drawString(p.program.screen, "s4;bm159,140;c3");
            // Only exceptions are caught: the check is that no picture throws on these entries.
            EXPECT_NO_THROW(p.draw(pic)) << "round " << round;
        }
    }
}

}  // namespace
}  // namespace tolimbo
