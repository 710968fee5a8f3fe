/*
 * Tests replaceDamagedDataFiles over an in-memory file store. A data file with too little content
 * is renamed by adding .damaged to its name. The default text is then written in its place: the
 * shipped options line or 25 blank personal entries. The returned list names each replaced file
 * and the name its content now sits under, options first. Files that are missing or unreadable, or
 * that cannot be rewritten, are left untouched and not listed.
 */
#include "parents/damaged_files.h"

#include <gtest/gtest.h>

#include "parents/options_file.h"
#include "tests/support/memory_files.h"

namespace tolimbo {
namespace {

using testing::MemoryFiles;

// A personal file with every one of its 25 entries blank, one CRLF line each. It is both an
// undamaged input and the default a damaged one is replaced with.
std::string emptyEntries() {
    std::string text;
    for (int i = 0; i < 25; ++i) text += "\r\n";
    return text;
}

// One full CRLF line of seven option values, enough for the options file not to count as short.
const std::string kGoodOptions = " 0 2 6 1 0 4 1\r\n";

// A short file (a power cut after a save, an editor that trims trailing blank
// lines) once stopped every start with "Input past end of file".
TEST(DamagedFiles, ShortFileIsKeptAsideAndTheDefaultPutInItsPlace) {
    struct Case {
        const char* name;
        std::string options, personal;
        std::vector<std::string> aside;  // the names the damaged files are kept under
    };
    // One name followed by 20 bare line feeds: 21 lines in all, fewer than the 25 entries, so the
    // file counts as short.
    const std::string trimmed = std::string("Ann\r\n") + std::string(20, '\n');
    const Case cases[] = {
        {"empty options", "", emptyEntries(), {"NUMBLEVL.kbx.damaged"}},
        {"options cut short", " 0 2 6 1", emptyEntries(), {"NUMBLEVL.kbx.damaged"}},
        {"personal words trimmed", kGoodOptions, trimmed, {"personal.kbx.damaged"}},
        {"both", "", "", {"NUMBLEVL.kbx.damaged", "personal.kbx.damaged"}},
        {"neither", kGoodOptions, emptyEntries(), {}},
    };
    for (const Case& c : cases) {
        MemoryFiles files;
        files.files["NUMBLEVL.kbx"] = c.options;
        files.files["personal.kbx"] = c.personal;
        const std::vector<ReplacedFile> replaced = replaceDamagedDataFiles(files);
        ASSERT_EQ(replaced.size(), c.aside.size()) << c.name;
        for (std::size_t i = 0; i < replaced.size(); ++i) {
            EXPECT_EQ(replaced[i].keptAs, c.aside[i]) << c.name;
            const bool options = replaced[i].file == "NUMBLEVL.kbx";
            // The kept copy holds the damaged content unchanged.
            EXPECT_EQ(files.files[c.aside[i]], options ? c.options : c.personal) << c.name;
            // The original name now holds the matching default.
            EXPECT_EQ(files.files[replaced[i].file], options ? optionsLine(shippedOptions()) : emptyEntries())
                << c.name;
        }
    }
}

TEST(DamagedFiles, MissingUnreadableOrUnwritableFilesAreLeftAsTheyAre) {
    MemoryFiles files;
    files.files["personal.kbx"] = "";
    files.unreadable.insert("personal.kbx");
    EXPECT_TRUE(replaceDamagedDataFiles(files).empty());  // options missing, personal unreadable
    // Nothing is created for the missing options file, so the store still holds one file.
    EXPECT_EQ(files.files.size(), 1u);

    files.unreadable.clear();
    files.diskFull = true;
    // With the disk full the empty personal file cannot be replaced. No .damaged copy is left
    // behind and the original stays empty.
    EXPECT_TRUE(replaceDamagedDataFiles(files).empty());
    EXPECT_EQ(files.files.size(), 1u);
    EXPECT_EQ(files.files["personal.kbx"], "");
}

TEST(DamagedFiles, AnEarlierDamagedCopyIsKeptToo) {
    MemoryFiles files;
    // The name is matched in any letter case and kept as it was found, both for the copy and for
    // the replacement.
    files.files["Personal.KBX"] = "x\r\n";
    files.files["Personal.KBX.damaged"] = "older";
    const auto replaced = replaceDamagedDataFiles(files);
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced[0].file, "Personal.KBX");
    // Because .damaged is already taken, the copy goes under .damaged2 and the older copy is kept
    // as it was.
    EXPECT_EQ(replaced[0].keptAs, "Personal.KBX.damaged2");
    EXPECT_EQ(files.files["Personal.KBX.damaged"], "older");
    EXPECT_EQ(files.files["Personal.KBX.damaged2"], "x\r\n");
    EXPECT_EQ(files.files["Personal.KBX"], emptyEntries());
}

}  // namespace
}  // namespace tolimbo
