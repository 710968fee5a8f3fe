/*
 * Checks the two-page help screen through the ParentsTest fixture. Each test queues keys and
 * extended scan codes on the headless host, with then callbacks that inspect the screen at that
 * point in the script. It then calls controls(2, ...), whose result is the request the help screen
 * leaves behind. Page 1 sets the level and page 2 the options, and the lit rows on each page must
 * follow the current options. The choice lookups for both pages are also checked directly by key.
 */
#include "parents/help_pages.h"

#include "tests/support/parents_fixture.h"

namespace tolimbo::testing {
namespace {

using HelpPages = ParentsTest;

// Builds the leading blanks of a tabled row, so blanks(29) gives the 29 columns before a heading.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Expected page 1, one string per screen row, compared with trimmed(r), so the strings carry no
// trailing blanks.
const std::string kPage1[25] = {
    blanks(29) + "HELP SCREEN  -  page 1 of 2",
    "",
    blanks(10) + "LEVELS",
    "  1 - Learning the alphabet, letters only.",
    "  2 - One word per letter plus your child's own words.",
    "  3 - Three words per letter plus your child's own words.",
    "  4 - Five words per letter plus your child's own words.",
    "  5 - All available words.",
    "  6 - Child types letters.  When a word is typed a picture appears.",
    "",
    "  E - Exit the help screen.",
    "  Hit PGDN for additional options, and special keys.",
    "",
    blanks(19) + "PLEASE SELECT APPROPRIATE NUMBER OR LETTER",
    "",
    "     At any time :",
    " ALT H  -  Gives you the help screen.",
    " ALT C  -  Allows you to enter your own custom words.",
    " ALT E  -  Ends program - current levels and options are saved for next time.",
    " ALT Q  -  Ends program - levels and options remain the same as when you started",
    "     SPECIAL KEYS FOR YOUR CHILD (not from this screen).",
    "  F8  -  Alphabet song using upper case letters.",
    "  F9  -  Alphabet song using lower case letters.",
    "  F10 -  Counting to 10.",
    "",
};

// Expected page 2; its option rows between 3 and 20 are the ones whose highlight the tests check
// at column 3.
const std::string kPage2[25] = {
    blanks(29) + "HELP SCREEN - page 2 of 2",
    blanks(9) + "OPTIONS",
    "  P - Pictures with words.",
    "  N - No pictures with words.  Hit / to make a picture appear.",
    "",
    "  U - Upper case letters only.",
    "  L - Lower case (same as both for the current level).",
    "  B - Both upper case and lower case letters.",
    "",
    " The above options, as well as levels, may be changed while playing",
    " by pressing the ALT key and the appropriate number or letter.",
    "",
    "  O - Finger Spell OFF (Levels 1 and 6)",
    "  F - Finger Spell ON (Levels 1 and 6)",
    "",
    "  A - The band is asleep",
    "  S - Songs with numbers, alphabet, birthday, etc.",
    "",
    "  I - Escape key is Ignored.  Child Menu is skipped.",
    "  M - Escape key brings Child's Menu",
    "",
    "  E -  Exit the help screen.",
    "  Press PGUP to go to page 1.",
    blanks(25) + " PLEASE SELECT APPROPRIATE LETTER",
    "",
};

TEST_F(HelpPages, PagesReadAsTabled) {
    loadOptions(files, program.options);  // level 3, both cases, pictures on, finger spell off, songs on, Escape ignored
    host.then([&](HeadlessHost&) {
        // All 25 rows are compared, so an extra or shifted line fails at the first row it moves.
        for (int r = 1; r <= 25; ++r) EXPECT_EQ(trimmed(r), kPage1[r - 1]) << "page 1 row " << r;
        // Rows 4 to 9 stand for levels 1 to 6, so with level 3 loaded only row 6 is lit in
        // attrOf(0, 15) and the others stay in the plain attrOf(15, 1).
        for (int r = 4; r <= 9; ++r)
            EXPECT_EQ(attr(r, 5), r == 6 ? attrOf(0, 15) : attrOf(15, 1)) << "level row " << r;
        // Row 11 (E - Exit) takes attrOf(15, 4) from its key letter at column 3, while column 2
        // before it stays plain.
        EXPECT_EQ(attr(11, 3), attrOf(15, 4));
        EXPECT_EQ(attr(11, 2), attrOf(15, 1));
        // The prompt on row 14 is checked at column 20, the first column of its text after 19
        // blanks.
        EXPECT_EQ(attr(14, 20), attrOf(0, 4));
        // Rows 12, 18 and 19 (PGDN, ALT C, ALT E) are in attrOf(15, 4); rows 17, 20, 21 and 24
        // stay plain.
        for (int r : {18, 19, 12}) EXPECT_EQ(attr(r, 2), attrOf(15, 4)) << r;
        for (int r : {17, 20, 21, 24}) EXPECT_EQ(attr(r, 2), attrOf(15, 1)) << r;
        EXPECT_EQ(row(20).size(), 80u);
        EXPECT_EQ(row(20).back(), 'd');  // the Alt-Q row fills the screen's width
    });
    // PgDn is sent as an extended scan code and moves to page 2, where the next callback runs.
    host.ext(scan::pgDn);
    host.then([&](HeadlessHost&) {
        for (int r = 1; r <= 25; ++r) EXPECT_EQ(trimmed(r), kPage2[r - 1]) << "page 2 row " << r;
        const std::pair<int, bool> highlighted[] = {{3, true},   {4, false},  {6, false}, {7, false}, {8, true},
                                                    {13, true},  {14, false}, {16, false}, {17, true}, {19, true},
                                                    {20, false}};
        for (auto [r, lit] : highlighted) EXPECT_EQ(attr(r, 3), lit ? attrOf(0, 15) : attrOf(15, 1)) << "row " << r;
        // Row 22 (E - Exit) and the prompt at column 26 of row 24 use the same two colours as the
        // matching rows on page 1.
        EXPECT_EQ(attr(22, 3), attrOf(15, 4));
        EXPECT_EQ(attr(24, 26), attrOf(0, 4));
        // Row 10 is explanatory text and is checked to stay plain.
        EXPECT_EQ(attr(10, 3), attrOf(15, 1));
    });
    // E leaves the screen. The request returned is PgDn, the last extended key, not the Alt-H
    // passed in.
    host.key('E');
    EXPECT_EQ(controls(2, scan::altH), scan::pgDn);
}

TEST_F(HelpPages, Page2HighlightsFollowTheOptions) {
    // storedOptions takes case mode, Escape mode, words limit, pictures, finger spell, level and
    // songs in that order. These options are lower case, Escape to the menu, pictures off, finger
    // spell on, level 1 and songs off.
    useOptions(storedOptions(2, 2, 4, 0, 1, 1, 0));
    host.ext(scan::pgDn);
    host.then([&](HeadlessHost&) {
        EXPECT_EQ(trimmed(7), "  L - Lower case letters only.");  // at level 1 lower case is what it says
        const std::pair<int, bool> highlighted[] = {{3, false}, {4, true},  {6, false},  {7, true},  {8, false},
                                                    {13, false}, {14, true}, {16, true}, {17, false}, {19, false},
                                                    {20, true}};
        for (auto [r, lit] : highlighted) EXPECT_EQ(attr(r, 3), lit ? attrOf(0, 15) : attrOf(15, 1)) << "row " << r;
    });
    // A lower-case e also leaves the screen.
    host.key('e');
    // The screen starts with Alt-F1, yet the result is still PgDn, so the page change replaces the
    // starting code.
    EXPECT_EQ(controls(2, scan::altF1), scan::pgDn);
}

TEST_F(HelpPages, Page1KeysComparedExactly) {
    // Each case types keys on page 1 and gives the level, words limit and rotation expected after
    // them.
    struct Case { const char* keys; int level, wordsLimit, rotation; };
    // In "42e" both digits are taken and the later one wins: level 2, limit 2, and the rotation
    // back at 2.
    const Case cases[] = {
        {"pe", 3, 4, 40},   // "p" means nothing on page 1
        {"1e", 1, 4, 40},   // level 1 keeps the limit and the rotation
        {"2E", 2, 2, 2},
        {"3e", 3, 4, 2},    // the rotation restarts even at the same level
        {"4e", 4, 6, 2},
        {"5e", 5, 99, 2},   // 99 where Alt-5 sets 999
        {"6e", 6, 4, 40},
        {"42e", 2, 2, 2},
    };
    for (const Case& c : cases) {
        loadOptions(files, program.options);
        // Rotation is set to 40 after loading so that a restart to 2 is visible; loading itself
        // sets it to 2.
        program.options.wordRotation = 40;
        // The typed keys are only queued here; each case ends with e or E to leave the screen once
        // controls runs.
        for (const char* k = c.keys; *k; ++k) host.key(*k);
        // No extended key is typed, so the request stays the Alt-H passed in.
        EXPECT_EQ(controls(2, scan::altH), scan::altH) << c.keys;
        EXPECT_EQ(program.options.level, c.level) << c.keys;
        EXPECT_EQ(program.options.wordsLimit, c.wordsLimit) << c.keys;
        EXPECT_EQ(program.options.wordRotation, c.rotation) << c.keys;
    }
}

TEST_F(HelpPages, Page1RedrawsForAChangeButOnlyPromptsForOtherKeys) {
    loadOptions(files, program.options);
    // mark writes '#' into the cell at row 2, column 1, so a redraw shows as that cell going back
    // to blank.
    auto mark = [&](HeadlessHost&) { host.video.cell(2, 1).ch = '#'; };
    host.then(mark);
    host.key('p');
    host.then([&](HeadlessHost&) { EXPECT_EQ(row(2)[0], '#') << "not redrawn for p"; });
    host.ext(44);  // Alt-Z: no command
    host.then([&](HeadlessHost&) { EXPECT_EQ(row(2)[0], '#') << "not redrawn for Alt-Z"; });
    // Key 5 changes the level, so page 1 is drawn again with row 8 (level 5) lit and row 6 (level
    // 3) plain.
    host.key('5');
    host.then([&](HeadlessHost&) {
        EXPECT_EQ(row(2)[0], ' ') << "redrawn for 5";
        EXPECT_EQ(attr(8, 5), attrOf(0, 15));
        EXPECT_EQ(attr(6, 5), attrOf(15, 1));
    });
    host.then(mark);
    // Alt-U on page 1 also redraws the page and sets upper case, caseMode 0, as the last check
    // shows.
    host.ext(scan::altU);
    host.then([&](HeadlessHost&) { EXPECT_EQ(row(2)[0], ' ') << "redrawn for Alt-U"; });
    host.key('e');
    // The request left is Alt-U, the last extended key that had a command.
    EXPECT_EQ(controls(2, scan::altH), scan::altU);
    EXPECT_EQ(program.options.caseMode, 0);
}

TEST_F(HelpPages, ExtendedKeysLeaveTheirCodeAndAltQEEndAtOnceFromPage1) {
    // Each case gives the scan codes sent, the keys typed after them, the request expected and
    // whether the options file was written.
    struct Case { const char* what; std::vector<int> scans; const char* keys; int request; bool saved; };
    // The two page 1 cases type no leaving key, so Alt-E and Alt-Q must end the screen on their
    // own. 18 and 16 are the request values these cases expect.
    const Case cases[] = {
        {"Alt-E on page 1 saves and ends", {scan::alt5, scan::altE}, "", 18, true},
        {"Alt-Q on page 1 ends unsaved", {scan::alt5, scan::altQ}, "", 16, false},
        {"a key without a command counts as 1", {44}, "e", 1, false},
        {"PgUp redraws page 1", {scan::pgUp}, "e", scan::pgUp, false},
        {"Alt-E on page 2 saves and stays; E then ends", {scan::pgDn, scan::alt5, scan::altE}, "E", 18, true},
        {"Alt-Q on page 2 stays; E then ends", {scan::pgDn, scan::altQ}, "e", 16, false},
        {"PgUp forgets the end asked on page 2", {scan::pgDn, scan::altE, scan::pgUp}, "e", scan::pgUp, true},
        {"another key replaces it", {scan::pgDn, scan::altQ, scan::altP}, "E", scan::altP, false},
        {"a key without a command on page 2 counts as 1", {scan::pgDn, 44}, "E", 1, false},
        {"PgDn on page 2 changes nothing", {scan::pgDn, scan::pgDn}, "E", 1, false},
    };
    for (const Case& c : cases) {
        // The file holds level 3, so Alt-5 makes a real change. It is written exactly as
        // optionsLine writes it, so the later comparison is byte for byte.
        const std::string original = optionsLine(storedOptions(1, 1, 4, 1, 0, 3, 1));
        files.files["NUMBLEVL.kbx"] = original;
        loadOptions(files, program.options);
        for (int s : c.scans) host.ext(s);
        for (const char* k = c.keys; *k; ++k) host.key(*k);
        // The write count is read after the input is queued but before controls runs, so the
        // comparison counts only saves made by the help screen.
        int writes = files.writes;
        EXPECT_EQ(controls(2, scan::altH), c.request) << c.what;
        EXPECT_EQ(files.writes > writes, c.saved) << c.what;
        if (!c.saved) {
            // Without a save, the file keeps its exact text even when Alt-5 changed the level in
            // memory.
            EXPECT_EQ(optionsFile(), original) << c.what;
        }
    }
}

TEST_F(HelpPages, Page2KeysAreUpperCased) {
    // field points to the Options member the key should set.
    struct Case { char key; int Options::*field; int value; };
    const Case cases[] = {
        {'n', &Options::picturesOn, 0},   {'P', &Options::picturesOn, 1},   {'u', &Options::caseMode, 0},
        {'b', &Options::caseMode, 1},     {'l', &Options::caseMode, 2},     {'f', &Options::fingerSpellOn, 1},
        {'o', &Options::fingerSpellOn, 0}, {'a', &Options::songsOn, 0},     {'s', &Options::songsOn, 1},
        {'m', &Options::escapeMode, 2},   {'i', &Options::escapeMode, 1},
    };
    for (const Case& c : cases) {
        useOptions(storedOptions(1, 1, 4, 1, 0, 3, 1));
        // For Escape mode, 3 - value swaps 1 and 2, so m, which wants 2, starts at 1. For the
        // other fields, a wanted 1 or 2 starts at 0 and a wanted 0 starts at 1.
        program.options.*c.field = c.field == &Options::escapeMode ? 3 - c.value : (c.value == 0 ? 1 : 0);  // the other value
        host.ext(scan::pgDn);
        // The key is typed as listed, in lower or upper case, so both must reach the same choice.
        host.key(c.key);
        host.key('x');  // nothing
        host.key('e');
        // PgDn is the last extended key, so it is the request returned.
        EXPECT_EQ(controls(2, scan::altH), scan::pgDn) << c.key;
        EXPECT_EQ(program.options.*c.field, c.value) << c.key;
    }
}

TEST_F(HelpPages, ChoicesByKey) {
    // 7 is not a level, and e is not a choice either: leaving is handled outside the lookup.
    EXPECT_FALSE(helpPage1Choice('7'));
    EXPECT_FALSE(helpPage1Choice('e'));
    // The choice for 5 carries a words limit of 99.
    EXPECT_EQ(helpPage1Choice('5')->wordsLimit, 99);
    EXPECT_FALSE(helpPage2Choice('p'));  // page 2 is given the key upper-cased
    EXPECT_EQ(helpPage2Choice('P')->picturesOn, 1);
    // E is not a choice on page 2 either.
    EXPECT_FALSE(helpPage2Choice('E'));
}

}  // namespace
}  // namespace tolimbo::testing
