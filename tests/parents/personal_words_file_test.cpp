/*
 * Checks reading and writing of personal.kbx, whose 25 lines fill personalWords with entries 1 to
 * 22 and the child's state, birth month and birth date with entries 23 to 25. Loading also builds
 * personalInitials, one upper-case letter per word entry, with a blank for an empty entry or one
 * that holds no word. Failures end through ProgramExit naming the file as stored.
 */
#include <gtest/gtest.h>

#include "media/fatal.h"
#include "parents/personal_words_file.h"
#include "tests/support/memory_files.h"

namespace tolimbo {
namespace {

using testing::MemoryFiles;

// Joins entries, each followed by end, so a file can be built with CR LF or with LF line ends.
std::string lines(std::initializer_list<const char*> entries, const char* end = "\r\n") {
    std::string text;
    for (const char* e : entries) text += std::string(e) + end;
    return text;
}

// 25 entries: name in lower case, no middle name, entries 11, 12, 14, 19 filled.
std::string sampleFile(const char* end = "\r\n") {
    return lines({"mary", "", "Smith", "Mom", "Dad", "Ann", "Bob", "Uncle Joe", "Aunt Sue", "Grandma",
                  "F", "5", "Zoe", "M", "Teddy", "Park", "Zoo", "Lake", "555-1234", "Rex", "Tom", "Boston",
                  "Massachusetts", "May", "12/05/2019"},
                 end);
}

TEST(PersonalWordsFile, LoadFillsEntriesAndInitials) {
    MemoryFiles files;
    files.files["personal.kbx"] = sampleFile();
    PersonalEntries e;
    loadPersonalWords(files, e);
    EXPECT_EQ(e.personalWords[0], "mary");
    EXPECT_EQ(e.personalWords[1], "");
    EXPECT_EQ(e.personalWords[21], "Boston");
    EXPECT_EQ(e.childState, "Massachusetts");
    EXPECT_EQ(e.birthMonth, "May");
    EXPECT_EQ(e.birthDate, "12/05/2019");
    // Entries 11, 12, 14 and 19 hold no word: blanks, like the empty entry 2.
    EXPECT_EQ(e.personalInitials, "M SMDABUAG  Z TPZL RTB");
    // 22 initials, one per personalWords entry; entries 23 to 25 give none.
    EXPECT_EQ(e.personalInitials.size(), 22u);
}

TEST(PersonalWordsFile, LinesAreReadWithoutLeadingBlanksWhateverTheirLineEnds) {
    for (const char* end : {"\r\n", "\n"}) {
        MemoryFiles files;
        // Drops "mary" and its line end from the sample and puts "   Amy  " first, so entry 1 has
        // blanks on both sides.
        std::string text = "   Amy  " + std::string(end) + sampleFile(end).substr(4 + std::string(end).size());  // blanks around entry 1
        files.files["PERSONAL.KBX"] = text;
        PersonalEntries e;
        loadPersonalWords(files, e);
        // Leading blanks are removed and trailing ones kept.
        EXPECT_EQ(e.personalWords[0], "Amy  ");
        EXPECT_EQ(e.personalWords[2], "Smith");
        EXPECT_EQ(e.birthDate, "12/05/2019");
        EXPECT_EQ(e.personalInitials[0], 'A');
    }
    // The last line may end without its CR LF.
    MemoryFiles files;
    std::string text = sampleFile();
    // Cutting the last two characters removes the final CR LF.
    files.files["personal.kbx"] = text.substr(0, text.size() - 2);
    PersonalEntries e;
    loadPersonalWords(files, e);
    EXPECT_EQ(e.birthDate, "12/05/2019");
}

TEST(PersonalWordsFile, SaveWritesOneLinePerEntryAndLoadsBack) {
    MemoryFiles files;
    files.files["personal.kbx"] = sampleFile();
    PersonalEntries e;
    loadPersonalWords(files, e);
    e.personalWords[0] = "Lily";
    e.personalWords[2] = "";
    savePersonalWords(files, e);
    std::string expected = sampleFile();
    expected.replace(0, 4, "Lily");
    // Entry 3 becomes an empty line between its CR LF pairs.
    expected.replace(expected.find("Smith"), 5, "");
    EXPECT_EQ(files.files["personal.kbx"], expected);

    PersonalEntries again;
    loadPersonalWords(files, again);
    EXPECT_EQ(again.personalWords, e.personalWords);
    // After the change the initials start with L for Lily, followed by blanks for entries 2 and 3.
    EXPECT_EQ(again.personalInitials, "L  MDABUAG  Z TPZL RTB");
}

TEST(PersonalWordsFile, MissingShortOrUnwritableFileEndsNamingIt) {
    MemoryFiles files;
    PersonalEntries e;
    auto message = [&](auto f) {
        try {
            f();
        } catch (const ProgramExit& x) {
            EXPECT_EQ(x.file, "personal.kbx");
            return x.message;
        }
        return std::string("no end");
    };
    EXPECT_EQ(message([&] { loadPersonalWords(files, e); }), "File not found");

    std::string text;
    // 24 lines, one fewer than the file needs.
    for (int i = 0; i < 24; ++i) text += "x\r\n";
    files.files["personal.kbx"] = text;
    EXPECT_EQ(message([&] { loadPersonalWords(files, e); }), "Input past end of file");
    EXPECT_TRUE(e.personalWords[0].empty());  // the record is not half-filled

    files.diskFull = true;
    // The failed save leaves the 24-line text in place.
    EXPECT_EQ(message([&] { savePersonalWords(files, e); }), "Disk full");
    EXPECT_EQ(files.files["personal.kbx"], text);
    files.failure = "Permission denied";  // the condition the files report is the one named
    EXPECT_EQ(message([&] { savePersonalWords(files, e); }), "Permission denied");
}

// An editor that marks UTF-8 files once put the mark before the child's name,
// so the name was never offered for its letter.
TEST(PersonalWordsFile, LeadingByteOrderMarkIsSkipped) {
    MemoryFiles files;
    files.files["personal.kbx"] = "\xEF\xBB\xBF" + sampleFile();
    PersonalEntries e;
    loadPersonalWords(files, e);
    EXPECT_EQ(e.personalWords[0], "mary");
    EXPECT_EQ(e.personalInitials[0], 'M');
}

TEST(PersonalWordsFile, UnreadableOrHugeFileIsHandledByWhatIsThere) {
    MemoryFiles files;
    // 20 million x characters follow entry 25's line end, as a 26th line the loader never needs.
    files.files["PERSONAL.KBX"] = sampleFile() + std::string(20'000'000, 'x');
    PersonalEntries e;
    loadPersonalWords(files, e);
    EXPECT_EQ(e.birthDate, "12/05/2019");
    EXPECT_LE(files.bytesRead, 64u * 1024);  // not the whole file into memory

    // The same name is then marked unreadable, and the load must end naming that condition rather
    // than read the file.
    files.unreadable.insert("PERSONAL.KBX");
    try {
        loadPersonalWords(files, e);
        ADD_FAILURE() << "read an unreadable file";
    } catch (const ProgramExit& x) {
        EXPECT_EQ(x.message, "Permission denied");
        EXPECT_EQ(x.file, "PERSONAL.KBX");  // as on disk
    }
}

}  // namespace
}  // namespace tolimbo
