// Whole sessions of the program on the headless host, driven by replay scripts.
#include <gtest/gtest.h>

#include <filesystem>

#include "parents/options_file.h"
#include "state/graphics_screen.h"
#include "play/run_program.h"
#include "pictures/word_display.h"
#include "tests/support/play_fixture.h"
#include "tests/support/temp_dir.h"
#include "tools/common/pcx_writer.h"
#include "tools/common/replay_script.h"

namespace tolimbo {
namespace {

namespace fs = std::filesystem;

using Pixels = std::array<std::uint8_t, kScreenWidth * kScreenHeight>;

// Each test sets `options` and `name`, and `run` writes them into the temp directory before
// starting `runProgram` on a fresh HeadlessHost under a replay script. The screen it settles on is
// then compared pixel for pixel with a reference drawn directly through a PlayFixture.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests may change these fields before calling `run` or `screenAfter`, because the files
        // are written from them only at that point.
        options = shippedOptions();
        options.level = 2;
        options.wordsLimit = 2;
        options.escapeMode = 2;
        options.caseMode = 1;
        name = "Ann";
    }

    // The options as a parent might type them: a rewrite by the program would
    // put them in its own zoned form.
    std::string handWritten() const {
        const Options& o = options;
        // The seven fields go in a fixed order: caseMode, escapeMode, wordsLimit, picturesOn,
        // fingerSpellOn, level, songsOn. They are joined by commas and end in CRLF, so after SetUp
        // the line begins "1,2,2," and has level 2 in sixth place.
        return std::to_string(o.caseMode) + "," + std::to_string(o.escapeMode) + "," + std::to_string(o.wordsLimit) +
               "," + std::to_string(o.picturesOn) + "," + std::to_string(o.fingerSpellOn) + "," +
               std::to_string(o.level) + "," + std::to_string(o.songsOn) + "\r\n";
    }
    void writeFiles() {
        temp.write("NUMBLEVL.kbx", handWritten());
        std::string personal;
        // This writes twenty-five CRLF-ended lines with the name on the first.
        // DamagedFileIsReplacedAndTheSessionGoesOn shows that a file with only one line is treated
        // as damaged.
        for (int i = 1; i <= 25; ++i) personal += (i == 1 ? name : "") + "\r\n";
        temp.write("personal.kbx", personal);
    }
    std::string optionsFile() { return temp.read("NUMBLEVL.kbx"); }

    // Runs a session past the opening screen and the first parents' screen (the
    // child's menu, Enter keeping its level; or the status screen); the host is
    // kept so its screen can be looked at.
    ReplayResult run(const std::string& text, bool mouse = false) {
        writeFiles();
        // A new host is made on every call, so two `screenAfter` calls in one test compare two
        // independent sessions.
        host = std::make_unique<HeadlessHost>(temp.path().string());
        host->setMousePresent(mouse);
        ReplayScript script;
        std::string error;
        // The prefix gets past the opening screen (space) and the parents' screen (Enter keeps the
        // level). Test scripts therefore start at the greeting.
        EXPECT_TRUE(parseReplayScript("key space\nkey enter\n" + text, script, error)) << error;
        return runReplay(*host, script, [](Platform& p) { runProgram(p); });
    }
    Pixels screenAfter(const std::string& text, bool mouse = false) {
        // The session must still be waiting for input. Otherwise the pixels could belong to an
        // ending rather than a resting screen.
        EXPECT_TRUE(run(text, mouse).waiting) << text;
        return host->video.pixels;
    }

    // Words drawn centred on a fresh screen, as the program's greeting draws them.
    Pixels wordsScreen(std::initializer_list<std::pair<std::string, int>> words) {
        // The reference is drawn with no mouse, so no click zones matter here. Only the case mode
        // and level are copied from the session options.
        PlayFixture f(options.level);
        f.program->options.caseMode = options.caseMode;
        enterGraphicsScreen(*f.program);
        for (const auto& [word, y] : words) {
            f.program->play.currentWord = word;
            // 159 is the centre x that `drawWordCentred` uses, so a reference word lines up with
            // the greeting's.
            f.program->play.wordX = 159;
            f.program->play.wordY = y;
            drawWordCentred(canvasOf(*f.program));
        }
        return f.host.video.pixels;
    }

    const testing::TempDir temp;
    Options options;
    std::string name;
    std::unique_ptr<HeadlessHost> host;
};

TEST_F(SessionTest, StartGreetsWithHelloAndTheName) {
    EXPECT_TRUE(screenAfter("") == wordsScreen({{"HELLO", 40}, {"Ann", 90}}));
    // The greeting must leave the host in graphics mode with palette 1 as well as matching the
    // pixels.
    EXPECT_EQ(host->video.kind, ScreenKind::graphics);
    EXPECT_EQ(host->video.palette, 1);
}

TEST_F(SessionTest, EmptyNameGreetsWithHelloOnly) {
    name = "";
    EXPECT_TRUE(screenAfter("") == wordsScreen({{"HELLO", 40}}));
}

TEST_F(SessionTest, BackFromTheParentsItSaysGoOnAClearedScreen) {
    EXPECT_TRUE(screenAfter("key b\nkey esc\nkey enter\n") == wordsScreen({{"GO", 40}, {"Ann", 90}}));
}

TEST_F(SessionTest, EscapeIsIgnoredWhenTheMenuIsOff) {
    options.escapeMode = 1;
    // With escapeMode 1, Esc has no effect, so the screen is the same as when Esc is never
    // pressed.
    EXPECT_TRUE(screenAfter("key b\nkey esc\n") == screenAfter("key b\n"));
}

TEST_F(SessionTest, AltQSaysGoodbyeAndLeavesTheOptionsFile) {
    ReplayResult r = run("key b\nalt q\n");
    EXPECT_FALSE(r.waiting);
    EXPECT_EQ(describeReplayResult(r), "ended 0");
    EXPECT_TRUE(host->video.pixels == wordsScreen({{"GOOD-BYE", 40}, {"Ann", 90}}));
    // The host clock shows the goodbye screen was held for at least four seconds before the
    // program ended with code 0.
    EXPECT_GE(host->elapsedMs(), 4000);
    // Alt Q must leave the hand-written file byte for byte as it was. Alt E, in contrast, rewrites
    // it in `optionsLine` form.
    EXPECT_EQ(optionsFile(), handWritten());
}

TEST_F(SessionTest, AltESavesThenSaysGoodbye) {
    ReplayResult r = run("alt e\n");
    EXPECT_EQ(describeReplayResult(r), "ended 0");
    EXPECT_TRUE(host->video.pixels == wordsScreen({{"GOOD-BYE", 40}, {"Ann", 90}}));
    EXPECT_EQ(optionsFile(), optionsLine(options));
}

TEST_F(SessionTest, MissingOptionsFileEndsBeforeAnyGreeting) {
    writeFiles();
    fs::remove(temp.path() / "NUMBLEVL.kbx");
    HeadlessHost h(temp.path().string());
    ReplayScript pastOpening;
    std::string error;
    ASSERT_TRUE(parseReplayScript("key space\n", pastOpening, error));
    ReplayResult r = runReplay(h, pastOpening, [](Platform& p) { runProgram(p); });
    // With the options file removed, the program ends with code 1 and "File not found" before it
    // ever switches to graphics.
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.message, "File not found");
    EXPECT_NE(h.video.kind, ScreenKind::graphics);
}

// A personal-words file cut short once stopped every start, for good.
TEST_F(SessionTest, DamagedFileIsReplacedAndTheSessionGoesOn) {
    writeFiles();
    temp.write("personal.kbx", "Ann\r\n");
    host = std::make_unique<HeadlessHost>(temp.path().string());
    ReplayScript script;
    std::string error;
    ASSERT_TRUE(parseReplayScript("snap " + (temp.path() / "opening.txt").string() + "\nkey space\nkey enter\n",
                                  script, error))
        << error;
    // The snap runs at the opening screen's wait.
    ReplayResult r = runReplay(*host, script, [](Platform& p) { runProgram(p); });
    EXPECT_TRUE(r.waiting) << describeReplayResult(r);
    // The one-line file is kept under a ".damaged" suffix and replaced by twenty-five empty lines,
    // and the session still reaches its wait.
    EXPECT_EQ(temp.read("personal.kbx.damaged"), "Ann\r\n");
    std::string empty;
    for (int i = 0; i < 25; ++i) empty += "\r\n";
    EXPECT_EQ(temp.read("personal.kbx"), empty);
    EXPECT_NE(temp.read("opening.txt").find("personal.kbx.damaged"), std::string::npos) << temp.read("opening.txt");
}

TEST_F(SessionTest, KeysPressedWhileDrawingAreLostButF8IsKept) {
    options.level = 1;
    Pixels letterA = screenAfter("key a\n");
    // A "now" key arrives while the letter is still being drawn. B is dropped, and F8 is acted on
    // afterwards, as if pressed alone. The C that follows F8 is also dropped.
    EXPECT_TRUE(screenAfter("key a\nnow key b\n") == letterA);
    EXPECT_TRUE(screenAfter("key a\nnow key b\nnow f8\nnow key c\n") == screenAfter("key a\nf8\n"));
    EXPECT_FALSE(screenAfter("key a\nf8\n") == letterA);
}

TEST_F(SessionTest, DigitsShowTheirWordAtLevelsFourAndFive) {
    // The number picture stands above y 150; at levels 4 and 5 the word is below it.
    auto rows = [](const Pixels& p, int y1, int y2) {
        // The lambda copies the whole screen rows from y1 up to, but not including, y2.
        return std::vector<std::uint8_t>(p.begin() + y1 * kScreenWidth, p.begin() + y2 * kScreenWidth);
    };
    options.level = 3;
    Pixels levelThree = screenAfter("key 3\n");
    options.level = 4;
    Pixels levelFour = screenAfter("key 3\n");
    // Levels 3 and 4 differ only below y 150, where level 4 adds the word "three".
    EXPECT_EQ(rows(levelFour, 0, 150), rows(levelThree, 0, 150));
    EXPECT_NE(rows(levelThree, 0, 150), rows(wordsScreen({}), 0, 150));
    EXPECT_EQ(rows(levelFour, 150, 200), rows(wordsScreen({{"three", 155}}), 150, 200));
    EXPECT_EQ(rows(levelThree, 150, 200), rows(wordsScreen({}), 150, 200));
}

TEST_F(SessionTest, ClickOnALetterOfTheWordTypesItInTheCaseMode) {
    // The greeting's "Ann": its second letter is 8 + ... found from the zones of
    // the same words drawn with a mouse present.
    PlayFixture f(2);
    f.program->options.mouseFlag = 1;
    f.program->options.caseMode = 1;
    enterGraphicsScreen(*f.program);
    f.program->play.currentWord = "Ann";
    f.program->play.wordY = 90;
    drawWordCentred(canvasOf(*f.program));
    // The letter's zone code is upper case, 'N', even though caseMode 1 draws "Ann" in lower case.
    const ClickZone& n = f.program->zones.zones[1];
    ASSERT_EQ(n.code, 'N');
    // The click goes to the zone's centre, using integer halves, so it falls inside the zone
    // whatever its size.
    std::string click = "click left " + std::to_string((n.x1 + n.x2) / 2) + " " + std::to_string((n.y1 + n.y2) / 2) + "\n";
    EXPECT_TRUE(screenAfter(click, true) == screenAfter("key n\n", true));
}

TEST_F(SessionTest, PanelButtonsAnswerClicks) {
    // MENU at row 16, column 30 answers from (229, 118) to (265, 128).
    Pixels panel = screenAfter("click right 10 10\n", true);
    int ink = 0;
    for (int y = 120; y < 128; ++y)
        for (int x = 232; x < 264; ++x) ink += panel[static_cast<std::size_t>(y * kScreenWidth + x)] != 0;
    EXPECT_GT(ink, 0);
    // A click on MENU's top-left corner opens the child's menu. Enter then returns to the "GO"
    // greeting.
    EXPECT_TRUE(screenAfter("click right 10 10\nclick left 229 118\nkey enter\n", true) == wordsScreen({{"GO", 40}, {"Ann", 90}}));
    EXPECT_TRUE(screenAfter("click right 10 10\nclick left 300 120\n", true) == screenAfter("f8\n", true));
    options.escapeMode = 1;
    // A click on MENU's far corner with escapeMode 1 changes nothing, just as Esc changes nothing
    // in that mode.
    EXPECT_TRUE(screenAfter("click right 10 10\nclick left 265 128\n", true) == panel);
}

TEST_F(SessionTest, LevelOneClickAwayFromZonesTypesTheNextLetter) {
    options.level = 1;
    options.caseMode = 0;
    Pixels letterA = screenAfter("key a\n", true);
    // At level 1, a click away from every zone types the letter after the last one typed. After z
    // it wraps round to a; with nothing typed yet it types A; after c it types d.
    EXPECT_TRUE(screenAfter("key z\nclick left 5 100\n", true) == letterA);
    EXPECT_TRUE(screenAfter("click left 5 100\n", true) == screenAfter("key A\n", true));
    EXPECT_TRUE(screenAfter("key c\nclick left 5 100\n", true) == screenAfter("key d\n", true));
}

TEST_F(SessionTest, PictureFilesListedAtStartShowForTheirWord) {
    PcxPicture picture;
    picture.width = 320;
    picture.height = 200;
    picture.pixels.assign(320 * 200, 2);
    // The picture is named after the personal word with a ".P11" extension and filled entirely
    // with colour 2. Pixels at (5,5) and (160,60) therefore show that it covers the screen and
    // that the name is not drawn over it.
    temp.write("ann.P11", encodePcx(picture));
    Pixels shown = screenAfter("key a\n");  // level 2: the name in place of "apple"
    EXPECT_EQ(shown[5 * kScreenWidth + 5], 2);
    EXPECT_EQ(shown[60 * kScreenWidth + 160], 2);  // no name written again at y 50
}

}  // namespace
}  // namespace tolimbo
