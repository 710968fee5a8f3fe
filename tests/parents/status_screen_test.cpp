/*
 * Tests the parents' status screen: the rows it shows at start-up for each level, case mode and
 * picture setting, and that keys typed before it appears are discarded. It also covers the Alt
 * keys that reach it from play and what request value comes back, and that Alt-E and Alt-C save
 * options or personal words. Each test seeds the fixture's in-memory files and queues keys or
 * typed lines on the headless host. Checks that must see the screen while it is up go in
 * host.then, queued before the key that leaves it.
 */
#include "tests/support/parents_fixture.h"

namespace tolimbo::testing {
namespace {

using StatusScreen = ParentsTest;

TEST_F(StatusScreen, ShowsLevelCaseAndPicturesAtStartUp) {
    struct Case { int caseMode, level, picturesOn; const char* levelRow; const char* caseRow; const char* picturesRow; };
    const Case cases[] = {
        {0, 1, 1, "Learning the alphabet, letters only.", "Upper case letters only.", "Pictures with words."},
        {2, 1, 0, "Learning the alphabet, letters only.", "Lower case letters only.",
         "No pictures with words.  Hit / to make a picture appear."},
        {2, 2, 1, "One word per letter plus your child's own words.",
         "Set for lower case, but both are used for this level.", "Pictures with words."},
        {1, 3, 1, "Three words per letter plus your child's own words.", "Both upper case and lower case letters.",
         "Pictures with words."},
        {0, 4, 1, "Five words per letter plus your child's own words.", "Upper case letters only.",
         "Pictures with words."},
        {2, 5, 1, "All available words.", "Set for lower case, but both are used for this level.",
         "Pictures with words."},
        {1, 6, 1, "Child types letters.  When a word is typed a picture appears.",
         "Both upper case and lower case letters.", "Pictures with words."},
    };
    for (const Case& c : cases) {
        // Only case mode, pictures and level vary here; the other stored fields keep the values
        // the other tests store.
        files.files["NUMBLEVL.kbx"] = optionsLine(storedOptions(c.caseMode, 1, 4, c.picturesOn, 0, c.level, 1));
        host.then([&](HeadlessHost&) {
            // trimmed drops trailing blanks, so a space is put back on both sides to match the
            // row's own wording.
            EXPECT_EQ(trimmed(5) + " ", "         You are in level  " + std::to_string(c.level) + " ");
            EXPECT_EQ(trimmed(7), "         " + std::string(c.levelRow));
            EXPECT_EQ(trimmed(10), "         " + std::string(c.caseRow));
            EXPECT_EQ(trimmed(12), "         " + std::string(c.picturesRow));
            EXPECT_EQ(trimmed(18), "         Hit the Alt key and the H key at any time if you want help.");
            EXPECT_EQ(trimmed(23), std::string(19, ' ') + "HIT ANY KEY TO CONTINUE");
            // The prompt's first letter is at column 20 (after 19 blanks), so its attribute
            // differs from the blank at column 19 and from the other rows.
            EXPECT_EQ(attr(23, 20), attrOf(0, 4));
            EXPECT_EQ(attr(23, 19), attrOf(15, 2));
            EXPECT_EQ(attr(5, 10), attrOf(15, 2));
            EXPECT_EQ(attr(1, 1), attrOf(15, 2));
            // Every row not checked above must stay empty.
            for (int r : {1, 2, 3, 4, 6, 8, 9, 11, 13, 14, 15, 16, 17, 19, 20, 21, 22, 24, 25})
                EXPECT_EQ(trimmed(r), "") << "row " << r;
        });
        host.key('x');
        EXPECT_EQ(controls(1, 2), 2) << "level " << c.level;  // an ordinary key: back with the start-up request
    }
}

TEST_F(StatusScreen, KeysTypedBeforeItAreThrownAway) {
    files.files["NUMBLEVL.kbx"] = optionsLine(storedOptions(1, 1, 4, 1, 0, 3, 1));
    host.pushExtended(scan::altQ);  // typed while the program was busy
    host.key('x');
    // Alt-Q was thrown away, so the result is the ordinary start-up 2 rather than the 16 that
    // Alt-Q gives from play.
    EXPECT_EQ(controls(1, 2), 2);
}

TEST_F(StatusScreen, AltKeysDuringPlay) {
    struct Key { bool extended; int code; };
    // first is the key passed in from play; then holds the keys queued for the status screen;
    // request, caseMode and shown are the expected return, case afterwards and whether the text
    // screen appeared.
    struct Case { const char* what; int first; std::vector<Key> then; int request; int caseMode; bool shown; };
    const Case cases[] = {
        {"Alt-U shows the status screen, a plain key returns", scan::altU, {{false, 'x'}}, scan::altU, 0, true},
        {"Alt-Z changes nothing and shows nothing", 44, {}, 0, 1, false},
        {"Alt-Z on the status screen returns 1", scan::altL, {{true, 44}}, 1, 2, true},
        {"Alt-B on the status screen shows it again", scan::altU, {{true, scan::altB}, {false, 'x'}}, scan::altB, 1,
         true},
        {"Alt-Q from play ends", scan::altQ, {}, 16, 1, false},
        {"Alt-Q on the status screen ends", scan::altU, {{true, scan::altQ}}, 16, 0, true},
        {"Escape on the status screen only leaves it", scan::altU, {{false, 27}}, scan::altU, 0, true},
    };
    for (const Case& c : cases) {
        loadOptions(files, program.options);
        // Starting in graphics lets a switch to text show that the status screen was drawn.
        host.video.kind = ScreenKind::graphics;
        // Extended codes go through host.ext and plain ones through host.key.
        for (Key k : c.then) k.extended ? host.ext(k.code) : host.key(k.code);
        EXPECT_EQ(controls(2, c.first), c.request) << c.what;
        EXPECT_EQ(program.options.caseMode, c.caseMode) << c.what;
        EXPECT_EQ(host.video.kind == ScreenKind::text, c.shown) << c.what;
        EXPECT_EQ(optionsFile(), optionsLine(storedOptions(1, 1, 4, 1, 0, 3, 1))) << c.what;  // nothing written
    }
}

TEST_F(StatusScreen, AltEFromPlaySavesAndEnds) {
    loadOptions(files, program.options);
    host.ext(scan::altE);
    EXPECT_EQ(controls(2, scan::alt5), 18);  // Alt-5, then Alt-E on the status screen
    Options saved;
    loadOptions(files, saved);
    // Alt-5 chose level 5, and its saved word limit reads back as 999.
    EXPECT_EQ(saved.level, 5);
    EXPECT_EQ(saved.wordsLimit, 999);
}

TEST_F(StatusScreen, AltCEditsThenShowsTheStatusScreen) {
    loadOptions(files, program.options);
    // Three typed lines answer the Alt-C editor; the first personal word and the start of
    // personal.kbx must then be "Amy".
    host.line("1");
    host.line("Amy");
    host.line("s");
    host.then([&](HeadlessHost&) { EXPECT_EQ(trimmed(5), "         You are in level  3"); });
    host.key('x');
    EXPECT_EQ(controls(2, scan::altC), scan::altC);
    EXPECT_EQ(program.personal.personalWords[0], "Amy");
    EXPECT_EQ(files.files["personal.kbx"].substr(0, 5), "Amy\r\n");
}

TEST_F(StatusScreen, StartUpWithTheMenuOffLoadsBothFiles) {
    std::string text = "Amy\r\n";
    // The file holds 25 lines ending in CRLF: "Amy" then 24 empty ones.
    for (int i = 1; i < 25; ++i) text += "\r\n";
    files.files["personal.kbx"] = text;
    host.key('x');
    EXPECT_EQ(controls(1, 2), 2);
    // Level 3 matches the stored options the other tests expect from the fixture's options file.
    EXPECT_EQ(program.options.level, 3);
    EXPECT_EQ(program.personal.personalWords[0], "Amy");
    EXPECT_EQ(program.personal.personalInitials[0], 'A');
}

}  // namespace
}  // namespace tolimbo::testing
