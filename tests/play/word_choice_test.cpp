#include <gtest/gtest.h>

#include <vector>

#include "play/key_dispatch.h"
#include "state/graphics_screen.h"
#include "play/run_program.h"
#include "pictures/word_display.h"
#include "tests/support/play_fixture.h"

namespace tolimbo {
namespace {

// The words a series of letter keys brings up. Pictures are off: a picture may
// write a word of its own (exit writes EXIT) and leave it as the current word.
std::vector<std::string> wordsFor(PlayFixture& f, const std::string& keys) {
    f.program->options.picturesOn = 0;
    std::vector<std::string> shown;
    for (char k : keys) {
        f.program->play.wordX = 159;
        f.program->play.wordY = 155;
        f.program->play.highlightLetter = kNoHighlight;
        handleOrdinaryKey(*f.program, k);
        shown.push_back(f.program->play.currentWord);
    }
    return shown;
}

using Words = std::vector<std::string>;

TEST(WordRotationTest, LevelDecidesHowManyWordsALetterOffers) {
    struct Case { int level; const char* keys; Words expected; };
    const Case cases[] = {
        {2, "bbb", {"ball", "ball", "ball"}},
        {3, "cccc", {"car", "cake", "cat", "car"}},
        {3, "cdc", {"car", "down", "cat"}},  // one counter for all letters
        {4, "iiii", {"in", "ice cream", "igloo", "in"}},
        {5, "qqqq", {"queen", "quarters", "question", "queen"}},
        {3, "xxxx", {"box", "axe", "exit", "box"}},
        {4, "XXXXX", {"box", "axe", "exit", "six", "box"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        PlayFixture f(c.level);
        EXPECT_EQ(wordsFor(f, c.keys), c.expected);
    }
}

TEST(WordRotationTest, XWordsAreUnderlinedOtherWordsNot) {
    // The underline is the row 35 below the top of the letters, as wide as the
    // x's ink (its advance less 7 in lower case), and nothing else reaches it.
    auto underline = [](const VideoMemory& v) {
        int n = 0;
        for (int x = 0; x < kScreenWidth; ++x) n += v.pixel(x, 155 + 35) == 3;
        return n;
    };
    PlayFixture f(3);
    for (int press = 0; press < 3; ++press) {
        handleOrdinaryKey(*f.program, 'x');
        EXPECT_EQ(f.program->play.highlightLetter, kLetterX);
        EXPECT_EQ(underline(f.host.video), kLowerWidths[kLetterX] - 7 + 1) << f.program->play.currentWord;
        f.program->play.highlightLetter = kNoHighlight;
    }
    handleOrdinaryKey(*f.program, 'b');
    EXPECT_EQ(f.program->play.currentWord, "ball");
    EXPECT_EQ(underline(f.host.video), 0);
}

TEST(WordRotationTest, RotationWrapsAfter999) {
    PlayFixture f(3);
    f.program->options.wordRotation = 999;
    handleOrdinaryKey(*f.program, 'c');  // (999 - 2) mod 3 + 1 = 2
    EXPECT_EQ(f.program->play.currentWord, "cake");
    EXPECT_EQ(f.program->options.wordRotation, 2);
}

TEST(PersonalWordTest, CursorStepsThroughEntriesWithTheSameInitial) {
    PlayFixture f(2);
    f.setPersonal({{1, "Mary"}, {4, "Meg"}, {5, "Dan"}});
    EXPECT_EQ(wordsFor(f, "MMMMm"), (Words{"Mary", "Meg", "moon", "Mary", "Meg"}));
    EXPECT_EQ(f.program->play.pendingPersonal, 1);
    EXPECT_EQ(f.program->play.personalCursor, 4);
}

TEST(PersonalWordTest, AfterEntry22TheNextPressOffersNone) {
    PlayFixture f(2);
    f.setPersonal({{1, "Mary"}, {22, "Boston"}});
    EXPECT_EQ(wordsFor(f, "bmm"), (Words{"Boston", "moon", "Mary"}));
}

TEST(PersonalWordTest, OnlyInPlaceOfTheFirstWordWhichWaitsItsTurn) {
    PlayFixture f(3);
    f.setPersonal({{1, "Carl"}});
    // A personal word does not move the rotation, so word 1 comes once more,
    // as the list word, when the search after Carl finds nothing.
    EXPECT_EQ(wordsFor(f, "cccccc"), (Words{"Carl", "car", "cake", "cat", "Carl", "car"}));
}

int inkBetween(const VideoMemory& video, int y1, int y2) {
    int ink = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = 0; x < kScreenWidth; ++x) ink += video.pixel(x, y) != 0;
    return ink;
}

TEST(PendingPictureTest, SlashDrawsTheLeftOutPictureOnce) {
    // Both pictures write the word again at y 50: "no" (n, word 2) and a free
    // personal entry.
    struct Case { const char* keys; const char* word; int pendingPersonal; };
    const Case cases[] = {{"nn", "no", 0}, {"r", "Rex", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        PlayFixture f(3);
        f.program->options.picturesOn = 0;
        f.setPersonal({{15, "Rex"}});
        wordsFor(f, c.keys);
        PlayState& play = f.program->play;
        EXPECT_EQ(play.currentWord, c.word);
        EXPECT_EQ(play.pendingPicture, 1);
        EXPECT_EQ(play.pendingPersonal, c.pendingPersonal);
        EXPECT_EQ(inkBetween(f.host.video, 0, 150), 0);
        EXPECT_GT(inkBetween(f.host.video, 150, 200), 0);

        handleOrdinaryKey(*f.program, '/');
        EXPECT_GT(inkBetween(f.host.video, 50, 100), 0);
        EXPECT_GT(inkBetween(f.host.video, 150, 200), 0);  // the word stays
        EXPECT_EQ(play.pendingPicture, 0);
        EXPECT_EQ(ordinaryKeyAction('/', f.program->options, play), KeyAction::ignore);
    }
}

// The bottom band (y 150-199) of the screen, where the word stands.
std::vector<std::uint8_t> bottomBand(const VideoMemory& video) {
    return {video.pixels.begin() + 150 * kScreenWidth, video.pixels.end()};
}

// A personal word left without its picture keeps it through a greeting, which
// writes the child's name: "/" then writes the personal word, not the name, with
// the word's picture.
TEST(PendingPictureTest, SlashAfterAGreetingDrawsThePendingPersonalWord) {
    std::vector<std::uint8_t> rexAlone;
    {
        PlayFixture f;
        enterGraphicsScreen(*f.program);
        f.program->play.currentWord = "Rex";
        drawWordCentred(canvasOf(*f.program));
        rexAlone = bottomBand(f.host.video);
    }
    PlayFixture f(2);
    f.program->options.picturesOn = 0;
    f.setPersonal({{1, "Sam"}, {15, "Rex"}});
    wordsFor(f, "r");
    PlayState& play = f.program->play;
    play.request = 35;  // back from the help pages
    greet(*f.program);
    play.wordX = 159;  // as every cycle of the play loop sets them
    play.wordY = 155;
    handleOrdinaryKey(*f.program, '/');
    EXPECT_EQ(bottomBand(f.host.video), rexAlone);
    EXPECT_EQ(play.pendingPicture, 0);
}

// The same for a list word whose picture writes the word again: after a digit
// at level 4 ("three" written), "/" for a pending "no" writes "no" at y 50.
TEST(PendingPictureTest, SlashAfterANumberWordWritesThePendingListWord) {
    VideoMemory expected;
    {
        PlayFixture f(4);
        handleOrdinaryKey(*f.program, '3');
        PlayState& play = f.program->play;
        play.currentWord = "no";
        play.wordX = 159;
        play.wordY = 50;
        drawWordCentred(canvasOf(*f.program));
        expected = f.host.video;
    }
    PlayFixture f(4);
    f.program->options.picturesOn = 0;
    EXPECT_EQ(wordsFor(f, "nn").back(), "no");
    handleOrdinaryKey(*f.program, '3');
    f.program->play.wordX = 159;
    f.program->play.wordY = 155;
    handleOrdinaryKey(*f.program, '/');
    EXPECT_TRUE(f.host.video.pixels == expected.pixels) << "\"no\" written at y 50 over the number picture";
}

TEST(OrdinaryKeyTableTest, FirstMatchingRow) {
    struct Case { int code; int escapeMode, picturesOn, pending; KeyAction action; };
    const Case cases[] = {
        {27, 2, 1, 0, KeyAction::childMenu},      {27, 1, 1, 0, KeyAction::ignore},
        {'/', 2, 0, 1, KeyAction::pendingPicture}, {'/', 2, 1, 1, KeyAction::ignore},
        {'/', 2, 0, 0, KeyAction::ignore},         {'0', 2, 1, 0, KeyAction::digit},
        {'9', 2, 1, 0, KeyAction::digit},          {'A', 2, 1, 0, KeyAction::letter},
        {'z', 2, 1, 0, KeyAction::letter},         {'@', 2, 1, 0, KeyAction::ignore},
        {'[', 2, 1, 0, KeyAction::ignore},         {' ', 2, 1, 0, KeyAction::ignore},
        {13, 2, 1, 0, KeyAction::ignore},          {8, 2, 1, 0, KeyAction::ignore},
        {123, 2, 1, 0, KeyAction::ignore},         {157, 2, 1, 0, KeyAction::ignore},
    };
    for (const Case& c : cases) {
        Options o;
        o.escapeMode = c.escapeMode;
        o.picturesOn = c.picturesOn;
        PlayState play;
        play.pendingPicture = c.pending;
        EXPECT_EQ(ordinaryKeyAction(c.code, o, play), c.action) << c.code;
    }
}

}  // namespace
}  // namespace tolimbo
