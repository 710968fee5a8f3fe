/*
 * Exercises finger spelling: the large hand on the level-one letter screen, the small hands laid
 * out as the player types at level 6, and what happens when a hand library is missing. The
 * FingerSpellingTest fixture runs a PlayFixture in its own temporary directory with finger
 * spelling on and pictures off, so the only hand libraries found are those made there with
 * makeLibrary or copied from the built ones. Keys reach spellingLoop through a parsed replay
 * script, and results are read back from the video memory's pixels and from the program's spelling
 * and play state.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "media/draw_string.h"
#include "media/pcx.h"
#include "media/picture_library.h"
#include "media/sign_hands.h"
#include "play/spelling_loop.h"
#include "pictures/word_display.h"
#include "state/graphics_screen.h"
#include "tests/support/play_fixture.h"
#include "tests/support/library_fixture.h"
#include "tests/support/pixel_rows.h"
#include "tools/common/replay_script.h"

namespace tolimbo {
namespace {

using testing::handMembers;
using testing::makeLibrary;
using testing::TempDir;

// Names of the 26 members each hand library holds; each library adds its own extension to these
// letters.
const char* const kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Play in a directory of its own, with finger spelling on.
struct FingerSpellingTest : ::testing::Test {
    FingerSpellingTest() {
        // Set for every test; a test that needs another setting, such as level 6 or finger
        // spelling off, changes it afterwards.
        program().options.fingerSpellOn = 1;
        program().options.picturesOn = 0;
    }
    Program& program() { return *play.program; }
    const VideoMemory& video() { return play.host.video; }
    // Counts non-zero pixels in the rectangle with both corners included, so (0, 0) to (62, 49)
    // covers one whole 63 x 50 cell.
    int inked(int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += video().pixel(x, y) != 0;
        return n;
    }
    // The letter counts from 0, so 2 is C; each call enters the graphics screen again before
    // drawing.
    void letterScreen(int letter) {
        enterGraphicsScreen(program());
        drawString(program().screen, "s4");
        showLetterScreen(canvasOf(program()), letter, program().options.fingerSpellOn);
    }
    // The spelling level under a script of keys.
    void type(const std::string& keys, SpellingEntry entry = SpellingEntry::loopStep) {
        ReplayScript script;
        std::string error;
        // An ASSERT in a helper returns only from the helper, so after a bad script the test still
        // runs its own checks and fails there.
        ASSERT_TRUE(parseReplayScript(keys, script, error)) << error;
        // Tests pass SpellingEntry::start on their first call and the default loopStep on later
        // ones.
        runReplay(play.host, script, [&](Platform&) { spellingLoop(program(), entry); });
    }
    void useBuiltHands() {
        for (const char* name : {"FSIGNLRG.GXL", "FSIGNSML.GXL"})
            std::filesystem::copy_file(std::filesystem::path(TOLIMBO_HAND_LIBRARIES) / name, dir.path() / name);
    }

    // Declared before play because play's initializer reads dir.path(); members are built in
    // declaration order, so swapping the two would hand the fixture a directory not yet made.
    TempDir dir;
    PlayFixture play{1, dir.path().string()};
};

TEST_F(FingerSpellingTest, LevelOneShowsTheLargeHandAtItsCornerInPlaceOfTheMiddleCopies) {
    // Made members are 5 x 3 here; the expected rows follow (x + 2 * row + letter) % 3 + 1, so for
    // C, letter 2, the first row is 3,1,2,3,1 and the hand's top-left pixel sits at (111, 70)
    // inside a blank row and column.
    makeLibrary(dir, "FSIGNLRG.GXL", handMembers(kAlphabet, ".PCC", 5, 3));
    letterScreen(2);  // C
    EXPECT_EQ(pixelRows(video(), 110, 69, 6, 4), (Rows{
        "000000",
        "031231",
        "023123",
        "012312",
    }));
    EXPECT_EQ(inked(140, 69, 178, 101), 0) << "no upper-case copy in the centre";
    EXPECT_EQ(inked(140, 139, 172, 187), 0) << "no lower-case copy below it";
    EXPECT_GT(inked(10, 69, 42, 117), 0) << "the other copies stay";
    // Zero here means the large library was found and used.
    EXPECT_EQ(program().play.signHandsBroken, 0);
}

TEST_F(FingerSpellingTest, LevelOneWithoutTheLibraryLeavesTheMiddleEmptyAndTriesOnce) {
    letterScreen(0);
    // kSignHandsBroken records the failed look-up; the second letterScreen below shows that the
    // flag keeps the library from being opened again even after it exists.
    EXPECT_EQ(program().play.signHandsBroken, kSignHandsBroken);
    EXPECT_EQ(inked(111, 70, 250, 199), 0);
    makeLibrary(dir, "FSIGNLRG.GXL", handMembers(kAlphabet, ".PCC", 5, 3));
    letterScreen(0);
    EXPECT_EQ(inked(111, 70, 250, 199), 0) << "not looked for again in this run";
}

// Small hands at level 6: five to a row from (1, 1), 63 apart; a hyphen's
// glyph stands in its cell; Backspace takes the last hand away.
TEST_F(FingerSpellingTest, LevelSixPlacesSmallHandsAsTypedAndBackspaceTakesThemAway) {
    makeLibrary(dir, "FSIGNSML.GXL", handMembers(kAlphabet, ".PCS", 4, 2));
    program().options.level = 6;
    enterGraphicsScreen(program());
    type("type ab-cdef\n", SpellingEntry::start);
    // Cell n sits at (63 * (n % 5), 50 * (n / 5)); the hyphen takes cell 2 at x 126, so c is cell
    // 3 at 189 and e wraps to cell 5 at (0, 50).
    const std::pair<int, int> corners[] = {{0, 0}, {63, 0}, {189, 0}, {252, 0}, {0, 50}, {63, 50}};
    const char* letters = "abcdef";
    for (int i = 0; i < 6; ++i) {
        const auto [x, y] = corners[i];
        SCOPED_TRACE(letters[i]);
        // Letter index from 'a', the same shift the large-hand pattern uses; for b the first row
        // is 2,3,1,2.
        const int shift = letters[i] - 'a';
        std::string first, second;
        for (int px = 0; px < 4; ++px) {
            first += static_cast<char>('0' + (px + shift) % 3 + 1);
            second += static_cast<char>('0' + (px + 2 + shift) % 3 + 1);
        }
        EXPECT_EQ(pixelRows(video(), x + 1, y + 1, 4, 2), (Rows{first, second}));
        // Eight is all 4 x 2 pixels of the hand, each coloured 1 to 3, and nothing else in its
        // cell.
        EXPECT_EQ(inked(x, y, x + 62, y + 49), 8) << "only the hand in its cell";
    }
    EXPECT_GT(inked(126, 0, 188, 49), 0) << "the hyphen's glyph";
    // Seven places: the six letters and the hyphen's cell.
    EXPECT_EQ(program().spelling.signCount, 7);

    // The two Backspaces take away f and e, so the count falls to 5 and the next place goes back
    // to e's cell at (0, 50).
    type("key backspace\nkey backspace\n");
    EXPECT_EQ(inked(0, 50, 319, 150), 0);
    EXPECT_EQ(program().spelling.signCount, 5);
    EXPECT_EQ(program().spelling.signX, 0);
    EXPECT_EQ(program().spelling.signY, 50);
}

// A line too long for the screen is dropped with its hands: the next letter
// clears the screen and its hand starts the first row again.
TEST_F(FingerSpellingTest, AFullLineStartsTheHandsAgain) {
    makeLibrary(dir, "FSIGNSML.GXL", handMembers(kAlphabet, ".PCS", 4, 2));
    program().options.level = 6;
    enterGraphicsScreen(program());
    type("key w\n", SpellingEntry::start);
    // signCount drops to 0 once a typed w no longer fits; the limit of 15 keys stops the loop if
    // that never happens.
    for (int typed = 1; program().spelling.signCount > 0; ++typed) {
        ASSERT_LT(typed, 15) << "the line never filled";
        type("key w\n");
    }
    EXPECT_GT(inked(0, 0, 319, 150), 0) << "the hands stay until the next key";
    type("key m\n");
    EXPECT_EQ(program().spelling.signCount, 1);
    EXPECT_EQ(inked(0, 0, 319, 150), 8) << "one hand on a cleared screen";
    // M is letter 12, so its first pixel is 12 % 3 + 1 = 1, drawn at (1, 1) in the first cell.
    EXPECT_EQ(video().pixel(1, 1), ('M' - 'A') % 3 + 1);
}

TEST_F(FingerSpellingTest, LevelSixWithoutTheLibraryShowsNoHandAndNoMessage) {
    program().options.level = 6;
    enterGraphicsScreen(program());
    type("type abc\n", SpellingEntry::start);
    EXPECT_EQ(program().play.signHandsBroken, kSignHandsBroken);
    EXPECT_EQ(inked(0, 0, 319, 150), 0);
    // The places advance for each typed letter even though no hand is drawn.
    EXPECT_EQ(program().spelling.signCount, 3) << "the places move on all the same";
}

// The hands as built from art/hands: all 52 are there, made for this screen,
// and fit their places (the large one between the copies of level 1, the small
// ones in their 63 x 50 cells).
TEST_F(FingerSpellingTest, BuiltHandsFitTheirPlaces) {
    useBuiltHands();
    // The large hand must fit in 169 x 130 and the small ones in their 62 x 49 cells.
    for (auto [name, extension, maxWidth, maxHeight] :
         {std::tuple{"FSIGNLRG.GXL", ".PCC", 169, 130}, std::tuple{"FSIGNSML.GXL", ".PCS", 62, 49}}) {
        const std::string bytes = dir.read(name);
        auto library = openPictureLibrary(asBytes(bytes));
        ASSERT_TRUE(library) << name;
        EXPECT_EQ(library->memberCount, 26);
        for (const char* c = kAlphabet; *c; ++c) {
            auto entry = findLibraryMember(*library, std::string(1, *c) + extension, 6);
            ASSERT_TRUE(entry) << *c << extension;
            auto image = decodePcx(memberData(*library, *entry));
            ASSERT_TRUE(image) << *c << extension;
            // Each member must be a version-5 PCX image made for a 320-wide screen.
            EXPECT_EQ(image->header.version, 5);
            EXPECT_EQ(image->header.horizontalResolution, 320);
            EXPECT_LE(image->width, maxWidth);
            EXPECT_LE(image->height, maxHeight);
        }
    }
    // Level 1 in both cases: the hand covers none of the seven copies.
    for (int letter = 0; letter < 26; ++letter) {
        // Each letter is drawn once without the hand and once with it, and the two screens are
        // compared pixel by pixel.
        program().options.fingerSpellOn = 0;
        letterScreen(letter);
        std::vector<std::uint8_t> without(video().pixels.begin(), video().pixels.end());
        program().options.fingerSpellOn = 1;
        letterScreen(letter);
        int handInk = 0, changedOutside = 0;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                // Inside this area only the hand's ink is counted; outside it any change from the
                // screen drawn without the hand counts as a fault.
                const bool middle = x >= 110 && x <= 279 && y >= 69;  // the hand's, and the copies it replaces
                const auto now = video().pixel(x, y), before = without[static_cast<std::size_t>(y * kScreenWidth + x)];
                if (middle)
                    handInk += now != 0;
                else
                    changedOutside += now != before;
            }
        // More than 2000 inked pixels shows a real hand was drawn in the middle, not a stray mark.
        EXPECT_GT(handInk, 2000) << kAlphabet[letter];
        EXPECT_EQ(changedOutside, 0) << kAlphabet[letter];
    }
}

}  // namespace
}  // namespace tolimbo
