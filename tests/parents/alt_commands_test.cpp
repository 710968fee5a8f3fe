/*
 * Checks applyAltCommand, which takes a key scan code by reference together with the options and a
 * file store. It changes only the option fields that key's row of the table names. It sets the
 * scan code to 0 for keys it does not handle, and returns true only when Alt-C asks for the
 * editor. The cases load options through loadOptions and read the stored line back. They show that
 * only Alt-E writes the options file.
 */
#include <gtest/gtest.h>

#include "parents/alt_commands.h"
#include "parents/options_file.h"
#include "tests/support/memory_files.h"

namespace tolimbo {
namespace {

using testing::MemoryFiles;

// Starting options with every field set, so each case can check that a key changed only its own
// fields. Level 3, limit 4 and rotation 40 differ from what Alt-2 to Alt-5 set.
Options startOptions() {
    Options o;
    o.caseMode = 1;
    o.escapeMode = 2;
    o.wordsLimit = 4;
    o.picturesOn = 1;
    o.fingerSpellOn = 1;
    o.level = 3;
    o.songsOn = 1;
    o.wordRotation = 40;
    return o;
}

TEST(AltCommands, TableSetsItsFieldsOnly) {
    // scan is passed in and request is the value expected in the same variable afterwards. The
    // other fields are the options expected afterwards.
    struct Case { int scan; int level, wordsLimit, caseMode, picturesOn, wordRotation; int request; };
    // From level 3, limit 4, both cases, pictures on, rotation 40.
    const Case cases[] = {
        {120, 1, 4, 1, 1, 40, 120},   // Alt-1 keeps the limit and the rotation
        {121, 2, 2, 1, 1, 2, 121},
        {122, 3, 4, 1, 1, 2, 122},
        {123, 4, 6, 1, 1, 2, 123},
        {124, 5, 999, 1, 1, 2, 124},
        {125, 6, 4, 1, 1, 40, 125},   // Alt-6 too
        {48, 3, 4, 1, 1, 40, 48},     // Alt-B
        {22, 3, 4, 0, 1, 40, 22},     // Alt-U
        {38, 3, 4, 2, 1, 40, 38},     // Alt-L
        {25, 3, 4, 1, 1, 40, 25},     // Alt-P
        {49, 3, 4, 1, 0, 40, 49},     // Alt-N
        {16, 3, 4, 1, 1, 40, 16},     // Alt-Q changes nothing, keeps 16
        {44, 3, 4, 1, 1, 40, 0},      // Alt-Z: no command
        {81, 3, 4, 1, 1, 40, 0},      // PgDn: no command
        {35, 3, 4, 1, 1, 40, 0},      // Alt-H is the parents' controls' own, not the table's
    };
    // A fresh file store and fresh options for each case, so no key's change or write carries into
    // the next case.
    for (const Case& c : cases) {
        MemoryFiles files;
        Options o = startOptions();
        int request = c.scan;
        // Every key in this table returns false; only the scan code variable tells a handled key
        // (kept) from an unhandled one (0).
        EXPECT_FALSE(applyAltCommand(request, o, files)) << c.scan;
        EXPECT_EQ(request, c.request) << c.scan;
        EXPECT_EQ(o.level, c.level) << c.scan;
        EXPECT_EQ(o.wordsLimit, c.wordsLimit) << c.scan;
        EXPECT_EQ(o.caseMode, c.caseMode) << c.scan;
        EXPECT_EQ(o.picturesOn, c.picturesOn) << c.scan;
        EXPECT_EQ(o.wordRotation, c.wordRotation) << c.scan;
        // No key in the table touches finger spelling, songs or the escape mode.
        EXPECT_EQ(o.fingerSpellOn, 1);
        EXPECT_EQ(o.songsOn, 1);
        EXPECT_EQ(o.escapeMode, 2);
        // Setting options through the table never writes; saving is left to Alt-E.
        EXPECT_EQ(files.writes, 0) << c.scan;
    }
}

TEST(AltCommands, AltCAsksForTheEditorAndChangesNothing) {
    MemoryFiles files;
    Options o = startOptions();
    int request = 46;
    EXPECT_TRUE(applyAltCommand(request, o, files));
    EXPECT_EQ(request, 46);
    // Comparing whole option lines shows that Alt-C leaves every stored field as it was.
    EXPECT_EQ(optionsLine(o), optionsLine(startOptions()));
}

TEST(AltCommands, AltQAfterChangesLeavesTheFileAsItWas) {
    MemoryFiles files;
    const std::string original = optionsLine(startOptions());
    files.files["NUMBLEVL.kbx"] = original;
    Options o;
    loadOptions(files, o);
    // Alt-5, Alt-U, Alt-N and Alt-1 change the options in memory, then Alt-Q; none of them writes,
    // so the file keeps its loaded text exactly.
    for (int scan : {124, 22, 49, 120, 16}) {
        int request = scan;
        applyAltCommand(request, o, files);
        EXPECT_EQ(request, scan);
    }
    EXPECT_EQ(files.writes, 0);
    EXPECT_EQ(files.files["NUMBLEVL.kbx"], original);
}

TEST(AltCommands, AltESavesAtOnceWhatTheAltKeysSet) {
    MemoryFiles files;
    files.files["NUMBLEVL.kbx"] = optionsLine(startOptions());
    Options o;
    loadOptions(files, o);
    // Alt-4 sets limit 6 and Alt-1 keeps it, so the saved file shows a combination that no single
    // level key gives.
    for (int scan : {123, 120, 18}) {  // Alt-4, Alt-1, Alt-E: level 1 with the limit of level 4
        int request = scan;
        applyAltCommand(request, o, files);
        EXPECT_EQ(request, scan);
    }
    Options saved;
    loadOptions(files, saved);
    EXPECT_EQ(saved.level, 1);
    EXPECT_EQ(saved.wordsLimit, 6);

    int request = 124;  // Alt-5 then Alt-E stores 999 in the third zone
    applyAltCommand(request, o, files);
    request = 18;
    applyAltCommand(request, o, files);
    // The 14 characters from offset 28 are the third zone of the line: 999 after one blank, padded
    // with blanks.
    EXPECT_EQ(files.files["NUMBLEVL.kbx"].substr(28, 14), " 999          ");
}

}  // namespace
}  // namespace tolimbo
