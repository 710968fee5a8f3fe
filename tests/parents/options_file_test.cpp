/*
 * Checks loading and saving of the options file: the fixed line format, lenient reading of
 * hand-edited text, range checks that fall back to the shipped values, and how missing, short,
 * unreadable or unwritable files end the program through ProgramExit. MemoryFiles keeps the files
 * in a map and records writes, bytes read and injected failures. The last tests compare the data
 * files in the source tree with shippedOptions and an empty personal file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "media/fatal.h"
#include "parents/options_file.h"
#include "tests/support/memory_files.h"
#include "tests/support/stored_options.h"

namespace tolimbo {
namespace {

using testing::MemoryFiles;
using testing::storedOptions;

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Two Options are compared through their saved line, so every stored field counts and the word
// rotation, which storedOptions does not take, does not.
void expectSameOptions(const Options& a, const Options& b) {
    EXPECT_EQ(optionsLine(a), optionsLine(b));
}

// Runs f and returns the ProgramExit it throws. If f returns normally, the test fails and a
// default ProgramExit comes back, so the caller's checks fail too.
ProgramExit exitOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ProgramExit& e) {
        return e;
    }
    ADD_FAILURE() << "the program did not end";
    return {};
}

TEST(OptionsFile, LineIsZonedWithCrLf) {
    // Each field is a blank, the digits and a blank, padded to 14 columns. The last field is not
    // padded, so the line is 6 × 14 + 3 = 87 characters plus CR LF.
    const std::string single = " 0" + blanks(12) + " 2" + blanks(12) + " 6" + blanks(12) + " 1" + blanks(12) +
                               " 0" + blanks(12) + " 4" + blanks(12) + " 1 \r\n";
    EXPECT_EQ(optionsLine(storedOptions(0, 2, 6, 1, 0, 4, 1)), single);
    EXPECT_EQ(single.size(), 87u + 2);

    // 999 (Alt-5) and 99 (key 5 on help page 1) are stored as they were set.
    const std::string prefix = " 1" + blanks(12) + " 2" + blanks(12);
    const std::string suffix = " 1" + blanks(12) + " 0" + blanks(12) + " 5" + blanks(12) + " 1 \r\n";
    // 999 takes " 999 " plus 9 blanks and 99 takes " 99 " plus 10, both still 14 columns.
    EXPECT_EQ(optionsLine(storedOptions(1, 2, 999, 1, 0, 5, 1)), prefix + " 999 " + blanks(9) + suffix);
    EXPECT_EQ(optionsLine(storedOptions(1, 2, 99, 1, 0, 5, 1)), prefix + " 99 " + blanks(10) + suffix);
}

TEST(OptionsFile, SaveThenLoadKeepsEveryField) {
    MemoryFiles files;
    const Options saved = storedOptions(2, 1, 999, 0, 1, 6, 0);
    saveOptions(files, saved);
    // Saving produces exactly one file, holding the zoned line.
    ASSERT_EQ(files.files.size(), 1u);
    EXPECT_EQ(files.files.begin()->second, optionsLine(saved));

    Options loaded;
    loaded.wordRotation = 57;
    loadOptions(files, loaded);
    expectSameOptions(loaded, saved);
    EXPECT_EQ(loaded.wordRotation, 2);  // loading restarts the rotation
}

TEST(OptionsFile, HandEditedFileLoadsAndIsRewrittenZoned) {
    struct Case { const char* text; };
    // Each text must load as the same seven values and save back as the standard zoned line.
    const Case cases[] = {
        {"0 2 6 1 0 4 1"},                 // single blanks, no line end
        {"   0  2   6 1 0 4 1\r\n"},       // leading and repeated blanks
        {"0,2,6,1,0,4,1\r\n"},             // commas
        {"0, 2\r\n6\n1 0 4 1\r\n"},        // over several lines
        {"0 2 6 1 0 4 1 7 7\r\n"},         // anything after the seventh is not read
        {"0 2 6 1 0 4 1\r\n\x1a"},         // DOS end-of-file mark
    };
    for (const Case& c : cases) {
        MemoryFiles files;
        files.files["NUMBLEVL.kbx"] = c.text;
        Options o;
        loadOptions(files, o);
        expectSameOptions(o, storedOptions(0, 2, 6, 1, 0, 4, 1));
        saveOptions(files, o);
        // One file after the save shows it replaced the hand-edited entry rather than adding
        // another.
        EXPECT_EQ(files.files.size(), 1u) << c.text;
        EXPECT_EQ(files.files["NUMBLEVL.kbx"], optionsLine(storedOptions(0, 2, 6, 1, 0, 4, 1))) << c.text;
    }
}

TEST(OptionsFile, FieldOutsideItsRangeGetsTheShippedValue) {
    const Options shipped = shippedOptions();
    struct Case { const char* text; Options expected; };
    // Each case puts one field out of range: case mode 3, Escape mode 0, words limit 5, pictures
    // 2, finger spell -1, level 0 or 9, songs 5.
    const Case cases[] = {
        {"3 2 6 1 0 4 1", storedOptions(shipped.caseMode, 2, 6, 1, 0, 4, 1)},
        {"0 0 6 1 0 4 1", storedOptions(0, shipped.escapeMode, 6, 1, 0, 4, 1)},
        {"0 2 5 1 0 4 1", storedOptions(0, 2, shipped.wordsLimit, 1, 0, 4, 1)},
        {"0 2 99 1 0 4 1", storedOptions(0, 2, 99, 1, 0, 4, 1)},
        {"0 2 6 2 0 4 1", storedOptions(0, 2, 6, shipped.picturesOn, 0, 4, 1)},
        {"0 2 6 1 -1 4 1", storedOptions(0, 2, 6, 1, shipped.fingerSpellOn, 4, 1)},
        {"0 2 6 1 0 9 1", storedOptions(0, 2, 6, 1, 0, shipped.level, 1)},
        {"0 2 6 1 0 0 1", storedOptions(0, 2, 6, 1, 0, shipped.level, 1)},
        {"0 2 6 1 0 4 5", storedOptions(0, 2, 6, 1, 0, 4, shipped.songsOn)},
        {"0 2 6 1 0 x 1", storedOptions(0, 2, 6, 1, 0, shipped.level, 1)},        // not a number
        {"0 2 6 1 0 99999 1", storedOptions(0, 2, 6, 1, 0, shipped.level, 1)},    // beyond 16 bits
        {"0 2 6 1 0 3.6 1", storedOptions(0, 2, 6, 1, 0, 4, 1)},                 // a fraction rounds
    };
    for (const Case& c : cases) {
        MemoryFiles files;
        files.files["NUMBLEVL.kbx"] = c.text;
        Options o;
        loadOptions(files, o);
        EXPECT_EQ(optionsLine(o), optionsLine(c.expected)) << c.text;
    }
}

TEST(OptionsFile, MissingOrShortFileEndsNamingTheFile) {
    MemoryFiles files;
    Options o;
    ProgramExit missing = exitOf([&] { loadOptions(files, o); });
    EXPECT_EQ(missing.message, "File not found");
    EXPECT_EQ(missing.file, "NUMBLEVL.kbx");
    // Ending for a missing file gives a nonzero exit code.
    EXPECT_NE(missing.code, 0);

    // In the last text the seventh number comes after the end-of-file mark 0x1A and is not read,
    // so that file is as short as the one with six numbers.
    for (const char* text : {"", "0 2 6 1 0 4\r\n", "0 2 6 1 0 4\r\n\x1a 1"}) {
        files.files["numblevl.KBX"] = text;
        ProgramExit shortFile = exitOf([&] { loadOptions(files, o); });
        EXPECT_EQ(shortFile.message, "Input past end of file") << text;
        EXPECT_EQ(shortFile.file, "numblevl.KBX");  // as it is on disk
    }
}

// A file that is there but cannot be read was once reported as "File not found".
TEST(OptionsFile, UnreadableFileEndsNamingItsCondition) {
    MemoryFiles files;
    files.files["NUMBLEVL.KBX"] = " 0 2 6 1 0 4 1\r\n";
    // The name is present but marked unreadable, so the load must fail on reading, not on finding.
    files.unreadable.insert("NUMBLEVL.KBX");
    Options o;
    ProgramExit e = exitOf([&] { loadOptions(files, o); });
    EXPECT_EQ(e.message, "Permission denied");
    EXPECT_EQ(e.file, "NUMBLEVL.KBX");
}

// An editor that marks UTF-8 files once made the first option read as 1.
TEST(OptionsFile, LeadingByteOrderMarkIsSkipped) {
    MemoryFiles files;
    // The three leading bytes are the UTF-8 byte order mark. It must be skipped for both the zoned
    // form and the comma form.
    files.files["NUMBLEVL.kbx"] = "\xEF\xBB\xBF" + optionsLine(storedOptions(0, 1, 6, 0, 1, 4, 0));
    Options o;
    loadOptions(files, o);
    EXPECT_EQ(optionsLine(o), optionsLine(storedOptions(0, 1, 6, 0, 1, 4, 0)));
    files.files["NUMBLEVL.kbx"] = "\xEF\xBB\xBF" "2,1,4,1,0,3,1";
    loadOptions(files, o);
    EXPECT_EQ(optionsLine(o), optionsLine(storedOptions(2, 1, 4, 1, 0, 3, 1)));
}

// A huge file is read only as far as seven numbers can reach, not into memory whole.
TEST(OptionsFile, HugeFileIsReadOnlyAsFarAsTheFormatReaches) {
    MemoryFiles files;
    // The valid line is followed by 20 million blanks. The load must stop after the seventh
    // number, within 4096 bytes.
    files.files["NUMBLEVL.kbx"] = optionsLine(storedOptions(0, 2, 6, 1, 0, 4, 1)) + std::string(20'000'000, ' ');
    Options o;
    loadOptions(files, o);
    EXPECT_EQ(o.level, 4);
    EXPECT_LE(files.bytesRead, 4096u);
}

TEST(OptionsFile, FullDiskEndsAndKeepsTheOldFile) {
    MemoryFiles files;
    files.files["NUMBLEVL.kbx"] = "old";
    // diskFull makes the write fail, and the old text must remain in place afterwards.
    files.diskFull = true;
    ProgramExit e = exitOf([&] { saveOptions(files, storedOptions(0, 2, 6, 1, 0, 4, 1)); });
    EXPECT_EQ(e.message, "Disk full");
    EXPECT_EQ(e.file, "NUMBLEVL.kbx");  // the name on disk, not the one the program writes with
    EXPECT_EQ(files.files["NUMBLEVL.kbx"], "old");
    files.failure = "Permission denied";  // the condition the files report is the one named
    EXPECT_EQ(exitOf([&] { saveOptions(files, storedOptions(0, 2, 6, 1, 0, 4, 1)); }).message, "Permission denied");
}

std::string readShipped(const char* name) {
    // Reads a file from the data directory of the source tree in binary mode, so CR LF and every
    // other byte are compared as stored.
    std::ifstream in(std::string(TOLIMBO_SOURCE_DIR) + "/data/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShippedData, OptionsFileHoldsTheShippedValues) {
    // The shipped file must equal the saved form of shippedOptions byte for byte, and must load
    // back to the same values.
    EXPECT_EQ(readShipped("NUMBLEVL.kbx"), optionsLine(shippedOptions()));
    MemoryFiles files;
    files.files["NUMBLEVL.kbx"] = readShipped("NUMBLEVL.kbx");
    Options o;
    loadOptions(files, o);
    EXPECT_EQ(optionsLine(o), optionsLine(shippedOptions()));
}

TEST(ShippedData, PersonalFileIs25EmptyLines) {
    std::string expected;
    // 25 empty entries, each a CR LF pair, 50 bytes in all.
    for (int i = 0; i < 25; ++i) expected += "\r\n";
    EXPECT_EQ(readShipped("personal.kbx"), expected);
}

}  // namespace
}  // namespace tolimbo
