#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/glyphs.h"
#include "parents/options_file.h"
#include "parents/personal_words_file.h"
#include "state/graphics_screen.h"
#include "play/key_dispatch.h"
#include "play/run_program.h"
#include "play/spelling_line.h"
#include "play/spelling_loop.h"
#include "pictures/word_display.h"
#include "tests/support/memory_files.h"
#include "tests/support/play_fixture.h"
#include "tools/common/replay_script.h"

namespace tolimbo {
namespace {

// Level 6 on the headless host, driven by replay scripts: each event is given
// when the loop next waits for the child.
struct SpellingFixture : PlayFixture {
    explicit SpellingFixture(bool mouse = false) : PlayFixture(6) {
        program->upperWidths = kUpperWidths;
        program->lowerWidths = kLowerWidths;
        if (mouse) {
            host.setMousePresent(true);
            program->options.mouseFlag = 1;
        }
        enterGraphicsScreen(*program);
    }

    // Runs the loop under the script. Returns true when the loop handed over to
    // the parents' controls (request then tells why), false when it still waits.
    bool run(const std::string& text, SpellingEntry entry = SpellingEntry::start) {
        ReplayScript script;
        std::string error;
        EXPECT_TRUE(parseReplayScript(text, script, error)) << error;
        bool returned = false;
        ReplayResult r = runReplay(host, script, [&](Platform&) {
            spellingLoop(*program, entry);
            returned = true;
        });
        EXPECT_TRUE(returned || r.waiting) << describeReplayResult(r);
        return returned;
    }

    SpellingState& line() { return program->spelling; }
    int wordX() const { return program->play.wordX; }
    int pixel(int x, int y) const { return host.video.pixel(x, y); }
    int inked(int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += pixel(x, y) != 0;
        return n;
    }

    // The typing line's pixels from x 0 up to (not including) the pen.
    std::vector<int> typedBand() const {
        std::vector<int> band;
        for (int y = kTypingLineY; y < kScreenHeight; ++y)
            for (int x = 0; x < program->play.wordX; ++x) band.push_back(pixel(x, y));
        return band;
    }
};

// What `text` looks like written from x 0 on the typing line of a cleared screen.
std::vector<int> writtenBand(const std::string& text, int caseMode) {
    SpellingFixture f;
    f.program->options.caseMode = caseMode;
    f.program->play.currentWord = text;
    redrawTypedWord(*f.program);
    return f.typedBand();
}

TEST(SpellingKeyTest, KeyTableOfTheSpellingLevel) {
    struct Case {
        const char* what;
        int code;
        int escapeMode, picturesOn;
        const char* typed;
        SpellingKeyAction action;
    };
    const Case cases[] = {
        {"Esc with escapeMode 1 still opens the menu", 27, 1, 1, "ab", SpellingKeyAction::childMenu},
        {"Backspace", 8, 2, 1, "ab", SpellingKeyAction::erase},
        {"Enter", 13, 2, 1, "", SpellingKeyAction::newLine},
        {"/ with pictures off", '/', 2, 0, "ca", SpellingKeyAction::checkLine},
        {"/ with pictures on", '/', 2, 1, "ca", SpellingKeyAction::ignore},
        {"capital", 'Q', 2, 1, "", SpellingKeyAction::character},
        {"small letter", 'z', 2, 1, "", SpellingKeyAction::character},
        {"space first on a line", ' ', 2, 1, "", SpellingKeyAction::ignore},
        {"period first on a line", '.', 2, 1, "", SpellingKeyAction::ignore},
        {"space after a letter", ' ', 2, 1, "i", SpellingKeyAction::character},
        {"hyphen after a letter", '-', 2, 1, "yo", SpellingKeyAction::character},
        {"apostrophe after a letter", '\'', 2, 1, "don", SpellingKeyAction::character},
        {"digit", '7', 2, 1, "a", SpellingKeyAction::ignore},
        {"other punctuation", ',', 2, 1, "a", SpellingKeyAction::ignore},
        {"code above z", 200, 2, 1, "a", SpellingKeyAction::ignore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Options options;
        options.escapeMode = c.escapeMode;
        options.picturesOn = c.picturesOn;
        SpellingState line;
        line.typedWord = c.typed;
        EXPECT_EQ(spellingKeyAction(c.code, options, line), c.action);
    }
}

// Typing a list word clears the screen, writes the word from x 0 at y 159 and
// asks for its picture (which reseeds the random numbers from the clock); the
// line goes on growing after it.
TEST(SpellingLoopTest, TypedListWordIsWrittenAgainWithItsPicture) {
    SpellingFixture f;
    const std::uint32_t unseeded = f.program->screen.randomState();
    // Something above the line that the match must clear.
    f.program->screen.fillBox(at(0, 0), at(50, 50), 2);
    EXPECT_FALSE(f.run("key c\nkey a\n"));
    EXPECT_EQ(f.inked(0, 0, 319, 150), 0) << "the first letter of a line starts on a clear screen";
    f.program->screen.fillBox(at(0, 0), at(50, 50), 2);
    EXPECT_FALSE(f.run("key t\n", SpellingEntry::loopStep));
    EXPECT_EQ(f.inked(0, 0, 50, 50), 0) << "the match clears the screen";
    EXPECT_NE(f.program->screen.randomState(), unseeded) << "the picture was not asked for";
    EXPECT_EQ(f.program->play.wordIndex, 3);  // c: car, cake, cat
    EXPECT_EQ(f.line().typedWord, "cat");
    EXPECT_EQ(f.typedBand(), writtenBand("cat", 1));
    EXPECT_EQ(f.line().signX, 320);
    EXPECT_EQ(f.line().signY, 200);

    f.program->play.wordIndex = 0;
    EXPECT_FALSE(f.run("key s\n", SpellingEntry::loopStep));
    EXPECT_EQ(f.line().typedWord, "cats");
    EXPECT_EQ(f.program->play.wordIndex, 0) << "the longer line matches nothing";
    EXPECT_EQ(f.typedBand(), writtenBand("cats", 1));
}

// The line shows the capital as typed; the matched word is written again as the
// list has it, in small letters unless the case mode wants capitals only.
TEST(SpellingLoopTest, CapitalFirstLetterIsWrittenAgainAsTheListWord) {
    for (int caseMode : {1, 2, 0}) {
        SCOPED_TRACE(caseMode);
        SpellingFixture f;
        f.program->options.caseMode = caseMode;
        f.run("key C\nkey u\n");
        EXPECT_EQ(f.line().typedWord, "cu");
        EXPECT_EQ(f.program->play.typedAdvances[0], kUpperWidths[2]) << "a capital is drawn in upper case";
        f.run("key p\n", SpellingEntry::loopStep);
        EXPECT_EQ(f.program->play.wordIndex, 5);
        EXPECT_EQ(f.typedBand(), writtenBand(caseMode == 0 ? "CUP" : "cup", caseMode));
    }
}

// A personal word matches whatever case it was typed in, and is written again
// as the parent wrote it, capitals and all.
TEST(SpellingLoopTest, PersonalWordMatchesAnyCaseAndIsWrittenAsStored) {
    SpellingFixture f;
    f.setPersonal({{1, "Xavier"}, {4, "MaRy-Ann"}});
    f.run("type MARY-ANN\n");
    EXPECT_EQ(f.program->play.personalCursor, 4);
    EXPECT_EQ(f.line().typedWord, "mary-ann");
    EXPECT_EQ(f.typedBand(), writtenBand("MaRy-Ann", 1));

    // x has no list words: the personal words are still compared.
    f.program->play.personalCursor = 0;
    f.run("key enter\ntype xavier\n", SpellingEntry::loopStep);
    EXPECT_EQ(f.program->play.personalCursor, 1);
    EXPECT_EQ(f.typedBand(), writtenBand("Xavier", 1));
}

// A name written by hand wider than the screen (the editor refuses one) is
// written again as stored, past the right edge; Backspace must not end the
// program over a letter that lies beyond it.
TEST(SpellingLoopTest, BackspaceAfterANameWiderThanTheScreen) {
    SpellingFixture f;
    f.setPersonal({{1, "WWWWWWWI"}});  // 7 x 46 + 18 = 340 pixels in capitals
    f.run("type wwwwwwwi\nkey backspace\n");
    EXPECT_EQ(f.line().typedWord, "wwwwwww");
    f.run("key backspace\n", SpellingEntry::loopStep);
    EXPECT_EQ(f.line().typedWord, "wwwwww");
    EXPECT_EQ(f.inked(f.wordX(), kTypingLineY, 319, 186), 0) << "the W at the edge is gone";
}

// With pictures off nothing is compared; "/" compares once as if they were on,
// adds nothing to the line, and pictures are off again at the next event.
TEST(SpellingLoopTest, SlashComparesOnceWithPicturesOff) {
    SpellingFixture f;
    f.program->options.picturesOn = 0;
    f.run("type cup\n");
    EXPECT_EQ(f.program->play.wordIndex, 0);
    f.run("key /\n", SpellingEntry::loopStep);
    EXPECT_EQ(f.line().typedWord, "cup");
    EXPECT_EQ(f.program->play.wordIndex, 5);
    EXPECT_EQ(f.program->options.picturesOn, 1) << "on for the check";
    f.run("key s\n", SpellingEntry::loopStep);
    EXPECT_EQ(f.program->options.picturesOn, 0);

    // "/" right after the first letter leaves it the line's first letter.
    f.run("key enter\nkey c\nkey /\nkey u\nkey p\nkey /\n", SpellingEntry::loopStep);
    EXPECT_EQ(f.line().typedWord, "cup");
    EXPECT_EQ(f.line().firstTypedLetter, 2);
    EXPECT_EQ(f.program->play.wordIndex, 5);
}

// A picture drawn at this level settles the word left without one at levels
// 2-5: "/" there must not draw a word that was never shown, from the index or
// personal entry of the word typed here (pear pending, cup matched: p word 5,
// plate; Rex pending, Dad matched: Dad).
TEST(SpellingLoopTest, TypedWordPictureEndsTheWordLevelsPendingPicture) {
    struct Case { char pendingKey; const char* typed; };
    for (const Case& c : {Case{'p', "cup"}, Case{'r', "dad"}}) {
        SCOPED_TRACE(c.typed);
        SpellingFixture f;
        f.setPersonal({{15, "Rex"}, {5, "Dad"}});
        Options& o = f.program->options;
        o.level = 3;
        o.wordsLimit = 4;
        o.picturesOn = 0;
        handleOrdinaryKey(*f.program, c.pendingKey);
        ASSERT_EQ(f.program->play.pendingPicture, 1);

        o.level = 6;
        f.run(std::string("type ") + c.typed + "\nkey /\nkey enter\n");
        ASSERT_EQ(o.picturesOn, 0);

        o.level = 3;
        enterGraphicsScreen(*f.program);
        handleOrdinaryKey(*f.program, '/');
        EXPECT_EQ(f.inked(0, 0, 319, 199), 0);
    }
}

// A function key pressed while the "/" picture was drawing must not leave
// pictures on: the song starts a new line, which forgets the "/".
TEST(SpellingLoopTest, FunctionKeyDuringSlashPictureLeavesPicturesOff) {
    SpellingFixture f;
    f.program->options.picturesOn = 0;
    f.run("type cup\nkey /\nnow f8\n");
    EXPECT_EQ(f.program->play.wordIndex, 5);
    EXPECT_TRUE(f.line().typedWord.empty());
    EXPECT_EQ(f.program->options.picturesOn, 0);
}

// A song clears the panel away with the rest of the screen: the new line starts
// on a cleared screen, and the next right click brings the panel back.
TEST(SpellingLoopTest, SongOverThePanelTakesThePanelAway) {
    SpellingFixture f(true);
    f.run("click right 100 100\nf8\nkey q\n");
    EXPECT_FALSE(f.line().panelShown);
    EXPECT_EQ(f.line().typedWord, "q");
    EXPECT_EQ(f.inked(0, 0, 319, kTypingLineY - 1), 0) << "the song's letter grid is gone";
    f.run("click right 100 100\n", SpellingEntry::loopStep);
    EXPECT_TRUE(f.line().panelShown);
    EXPECT_GT(f.inked(229, 118, 265, 128), 0) << "MENU";
}

TEST(SpellingLoopTest, SpaceFirstIsIgnoredAndIceCreamMatches) {
    SpellingFixture f;
    f.run("key space\nkey .\n");
    EXPECT_TRUE(f.line().typedWord.empty());
    EXPECT_EQ(f.wordX(), 0);
    f.run("type ice cream\n", SpellingEntry::loopStep);
    EXPECT_EQ(f.line().typedWord, "ice cream");
    EXPECT_EQ(f.program->play.wordIndex, 2);
    EXPECT_EQ(f.typedBand(), writtenBand("ice cream", 1));
}

// A character that would cross x 319 throws the whole line away, itself too;
// the next event starts on a cleared screen.
TEST(SpellingLoopTest, CharacterPastTheRightEdgeDiscardsTheLine) {
    SpellingFixture f;
    // m 35 x 7, e 28, i 12: the pen at 285, where w (34) still ends at 319.
    f.run("type mmmmmmmeiw\n");
    EXPECT_EQ(f.line().typedWord, "mmmmmmmeiw");
    EXPECT_EQ(f.wordX(), 319);
    f.run("key i\n", SpellingEntry::loopStep);
    EXPECT_TRUE(f.line().typedWord.empty());
    EXPECT_EQ(f.line().typedCount, 0);
    EXPECT_EQ(f.wordX(), 0);
    // The cursor bar is back at the start of the line; the first letter of the
    // new line comes on a clear screen.
    f.program->screen.fillBox(at(0, 0), at(319, 100), 1);
    f.run("key a\n", SpellingEntry::loopStep);
    EXPECT_EQ(f.inked(0, 0, 319, 100), 0);
    EXPECT_EQ(f.line().typedWord, "a");
}

// Backspace and the left arrow take the last character off; its place is
// black again and the pen goes back. Enter and F8 start a new line.
TEST(SpellingLoopTest, EraseAndNewLine) {
    SpellingFixture f;
    f.run("type ab\n");
    const std::vector<int> justA = writtenBand("a", 1);
    f.run("key backspace\n", SpellingEntry::loopStep);
    EXPECT_EQ(f.line().typedWord, "a");
    EXPECT_EQ(f.wordX(), kLowerWidths[0]);
    EXPECT_EQ(f.typedBand(), justA);
    EXPECT_EQ(f.inked(f.wordX(), kTypingLineY, 319, 186), 0) << "b is gone";

    f.run("type bc\nleft\n", SpellingEntry::loopStep);
    EXPECT_EQ(f.line().typedWord, "ab");
    f.run("key backspace\nkey backspace\nkey backspace\n", SpellingEntry::loopStep);
    EXPECT_TRUE(f.line().typedWord.empty());
    EXPECT_EQ(f.wordX(), 0);

    const std::pair<const char*, const char*> newLines[] = {{"Enter", "key enter\n"}, {"F8", "f8\n"}};
    for (const auto& [what, keys] : newLines) {
        SCOPED_TRACE(what);
        f.run("type do\n" + std::string(keys), SpellingEntry::loopStep);
        EXPECT_TRUE(f.line().typedWord.empty());
        EXPECT_EQ(f.wordX(), 0);
        f.run("type g\n", SpellingEntry::loopStep);
        EXPECT_EQ(f.line().typedWord, "g") << "a new line, not \"dog\"";
        f.run("key enter\n", SpellingEntry::loopStep);
    }
}

// Up to 15 hands a line, five to a row; the 16th letter gets none, and
// Backspace takes hands away only while every letter has its own.
TEST(SpellingLoopTest, FingerSpellingPlacesFifteenHandsAndBackspaceFollows) {
    SpellingFixture f;
    f.program->options.fingerSpellOn = 1;
    f.program->options.picturesOn = 0;
    std::vector<std::pair<int, int>> corners;
    f.run("key i\n");
    corners.push_back({f.line().signX, f.line().signY});
    for (int i = 2; i <= 16; ++i) {
        f.run("key i\n", SpellingEntry::loopStep);
        corners.push_back({f.line().signX, f.line().signY});
    }
    // The next hand's corner after each letter.
    const std::vector<std::pair<int, int>> expected = {
        {63, 0},   {126, 0},   {189, 0},   {252, 0},   {0, 50},  {63, 50},  {126, 50}, {189, 50},
        {252, 50}, {0, 100},   {63, 100},  {126, 100}, {189, 100}, {252, 100}, {315, 100}, {315, 100},
    };
    EXPECT_EQ(corners, expected);
    EXPECT_EQ(f.line().signCount, 15);

    f.run("key backspace\n", SpellingEntry::loopStep);
    EXPECT_EQ(f.line().signCount, 15) << "the 16th letter had no hand";
    EXPECT_EQ(f.line().signX, 315);
    f.run("key backspace\n", SpellingEntry::loopStep);
    EXPECT_EQ(f.line().signCount, 14);
    EXPECT_EQ(f.line().signX, 252);
    EXPECT_EQ(f.line().signY, 100);
    for (int i = 0; i < 5; ++i) f.run("key backspace\n", SpellingEntry::loopStep);
    EXPECT_EQ(f.line().signCount, 9);
    EXPECT_EQ(f.line().signX, 252) << "from the start of a row back to the end of the row above";
    EXPECT_EQ(f.line().signY, 50);
}

// Esc opens the child's menu at this level even when escapeMode ignores it
// elsewhere; coming back with nothing changed, the same line goes on.
TEST(SpellingLoopTest, EscapeAlwaysLeavesForTheMenuAndTheLineResumes) {
    SpellingFixture f;
    f.program->options.escapeMode = 1;
    EXPECT_TRUE(f.run("type do\nkey esc\n"));
    EXPECT_EQ(f.program->play.request, 27);
    EXPECT_TRUE(f.run("key g\nalt h\n", SpellingEntry::loopStep));
    EXPECT_EQ(f.program->play.request, 35);
    EXPECT_EQ(f.line().typedWord, "dog");
    EXPECT_FALSE(f.run("key s\n", SpellingEntry::start));
    EXPECT_EQ(f.line().typedWord, "s") << "after a greeting the line starts afresh";
}

// The right button shows the panel with the level-6 buttons, whose clicks type
// their keys; clicks anywhere else type nothing; the line stays through it all.
TEST(SpellingLoopTest, PanelButtonsTypeTheirKeys) {
    SpellingFixture f(true);
    f.run("type ab\nclick right 100 100\n");
    EXPECT_TRUE(f.line().panelShown);
    EXPECT_EQ(f.line().typedWord, "ab");
    EXPECT_EQ(f.typedBand(), writtenBand("ab", 1)) << "the line is written again under the panel";
    EXPECT_GT(f.inked(229, 118, 265, 128), 0) << "MENU";
    EXPECT_GT(f.inked(277, 118, 313, 128), 0) << "ENTER";
    EXPECT_EQ(f.program->zones.count, 26 + 4 + 2) << "letter grid, buttons and the line; no digit row";

    // SPACE, then <--- twice, then a click away from every button and one over the line.
    f.run("click left 290 140\n", SpellingEntry::loopStep);
    EXPECT_EQ(f.line().typedWord, "ab ");
    f.run("click left 240 140\nclick left 240 140\n", SpellingEntry::loopStep);
    EXPECT_EQ(f.line().typedWord, "a");
    f.run("click left 240 150\nclick left 100 152\nclick left 5 170\n", SpellingEntry::loopStep);
    EXPECT_EQ(f.line().typedWord, "a");
    f.run("click left 290 120\n", SpellingEntry::loopStep);
    EXPECT_TRUE(f.line().typedWord.empty()) << "ENTER";
    EXPECT_TRUE(f.line().panelShown);

    // Without the panel a left click does nothing; the right button takes the panel away.
    f.run("key o\nclick right 10 10\nclick left 290 120\n", SpellingEntry::loopStep);
    EXPECT_FALSE(f.line().panelShown);
    EXPECT_EQ(f.line().typedWord, "o");
    EXPECT_EQ(f.inked(229, 118, 319, 150), 0);

    // MENU acts as Esc.
    EXPECT_TRUE(f.run("click right 10 10\nclick left 240 120\n", SpellingEntry::loopStep));
    EXPECT_EQ(f.program->play.request, 27);
}

// The whole program at level 6: the greeting leads into the typing line; the
// child's menu (even with escapeMode 1) and the help pages come back to a fresh
// line, an extended key the parents' controls ignore to the same line.
TEST(SpellingRunTest, GreetingLeadsToTheTypingLineAndBack) {
    HeadlessHost host;
    testing::MemoryFiles files;
    Options options;
    options.caseMode = 1;
    options.escapeMode = 1;
    options.wordsLimit = 999;
    options.picturesOn = 1;
    options.level = 6;
    options.songsOn = 0;
    saveOptions(files, options);
    PersonalEntries personal;
    personalEntry(personal, 1) = "Ann";
    savePersonalWords(files, personal);
    Platform platform{host.video, host, host, host, host, host, files};
    Program program(platform);

    auto run = [&](const std::string& text) {
        ReplayScript script;
        std::string error;
        EXPECT_TRUE(parseReplayScript(text, script, error)) << error;
        ReplayResult r = runReplay(host, script, [&](Platform&) { runProgram(program); });
        EXPECT_TRUE(r.waiting) << describeReplayResult(r);
    };
    // A key leaves the opening screen, another the status screen.
    const std::string startUp = "key space\nkey space\n";
    run(startUp + "type do\nup\nkey g\n");
    EXPECT_EQ(program.spelling.typedWord, "dog");
    EXPECT_EQ(program.play.wordIndex, 1);
    EXPECT_EQ(program.options.level, 6);

    // Enter in the child's menu keeps the level.
    run(startUp + "type do\nkey esc\nkey enter\n");
    EXPECT_EQ(program.play.request, 27);
    EXPECT_EQ(program.options.level, 6);
    EXPECT_TRUE(program.spelling.typedWord.empty()) << "after GO the line starts afresh";
    // E leaves the help pages.
    run(startUp + "type do\nalt h\nkey e\nkey g\n");
    EXPECT_EQ(program.spelling.typedWord, "g");
}

}  // namespace
}  // namespace tolimbo
