/*
 * Drives the personal-words editor that Alt-C opens: the list of 25 entries, choosing one by
 * number, typing its new word, and leaving with s to save or q to discard. The fixture writes a
 * 25-line personal.kbx from kEntries and loads it into program.personal before each test. edit
 * queues the typed lines, runs the editor with 2 and checks every line was consumed. Checks then
 * look at the screen, the saved file text and the loaded record.
 */
#include "parents/personal_words_editor.h"

#include "parents/personal_words_file.h"
#include "tests/support/parents_fixture.h"

namespace tolimbo::testing {
namespace {

class PersonalWordsEditor : public ParentsTest {
protected:
    PersonalWordsEditor() {
        std::string text;
        // Each entry becomes one CR LF line, the format loadPersonalWords reads.
        for (const char* e : kEntries) text += std::string(e) + "\r\n";
        files.files["personal.kbx"] = text;
        loadPersonalWords(files, program.personal);
    }
    // Runs the editor as Alt-C does; the answers are the lines typed.
    void edit(std::initializer_list<const char*> answers) {
        for (const char* a : answers) host.line(a);
        try {
            // A ProgramExit from the editor becomes a test failure instead of escaping the test.
            runPersonalWordsEditor(program, 2);
        } catch (const ProgramExit& e) {
            ADD_FAILURE() << "program ended: " << e.message;
        }
        EXPECT_TRUE(host.scriptDone());
    }
    // Returns line n of the saved file, counting from 1; for n = 3 it skips two CR LF pairs and
    // takes the text up to the third.
    std::string fileLine(int n) {
        const std::string& text = files.files["personal.kbx"];
        std::size_t start = 0;
        for (int i = 1; i < n; ++i) start = text.find("\r\n", start) + 2;
        return text.substr(start, text.find("\r\n", start) - start);
    }

    // Entries 11, 12, 14 and 19 hold a letter or digits rather than a word; entries 2 and 15 to 18
    // are empty.
    static constexpr const char* kEntries[25] = {
        "mary", "", "Smith", "Mom", "Dad", "Ann", "Bob", "Joe", "Sue", "Grandma", "F", "5", "Zoe",
        "M", "", "", "", "", "5551234", "Rex", "Tom", "Boston", "Ohio", "May", "12"};
};

TEST_F(PersonalWordsEditor, ListShowsLabelsAndEntries) {
    host.then([&](HeadlessHost&) {
        auto at = [&](int r, int c, std::string_view text) {
            EXPECT_EQ(row(r).substr(static_cast<std::size_t>(c - 1), text.size()), text) << "row " << r << " col " << c;
        };
        // Odd entries are listed from column 1 and even entries from column 40, each after its
        // label.
        at(1, 1, "1  -  child's name  mary");
        at(1, 40, "2  -  middle name     ");
        at(2, 1, "3  -  last name     Smith");
        at(2, 40, "4  -  mom            Mom");
        at(5, 40, "10 -  grandma        Grandma");
        EXPECT_EQ(trimmed(6), "");
        at(7, 1, "11 - Sex (M or F)   F");
        at(7, 40, "12 - Age             5");
        at(8, 1, "13 - Friend         Zoe");
        at(8, 40, "14 - Sex (M/F)       M");
        at(9, 1, "15 - ");
        at(9, 40, "16 - ");
        at(11, 1, "19 - Phone Number   5551234");
        EXPECT_EQ(trimmed(11).size(), 27u);  // entry 19 stands alone
        EXPECT_EQ(trimmed(12), "");
        at(13, 1, "20 -  dog name      Rex");
        at(13, 40, "21 -  cat name       Tom");
        at(14, 40, "23 -  child's state  Ohio");
        at(15, 1, "24 -  birth month   May");
        at(15, 40, "25 -  birth date     12");
        EXPECT_EQ(trimmed(16), "");
        EXPECT_EQ(trimmed(17), "");
        EXPECT_EQ(trimmed(18), "Enter q to resume program ignoring changes.");
        EXPECT_EQ(trimmed(19), "Enter s to resume program saving changes.");
        EXPECT_EQ(trimmed(20), "");
        EXPECT_EQ(trimmed(21), "Or enter number of word you would like to change. ?");
        // The label is in attrOf(1, 15) and the entry text from column 21 in attrOf(0, 15).
        EXPECT_EQ(attr(1, 1), attrOf(1, 15));
        EXPECT_EQ(attr(1, 21), attrOf(0, 15));
        EXPECT_EQ(attr(18, 1), attrOf(4, 15));
    });
    edit({"q"});
}

TEST_F(PersonalWordsEditor, SavingWritesTheFileAndRebuildsTheInitials) {
    // The first answer is queued alone so the callback sees the prompt for a new word.
    host.line("2");
    host.then([&](HeadlessHost&) {
        EXPECT_EQ(trimmed(22), "");
        EXPECT_EQ(trimmed(23), "Enter new word");
        EXPECT_EQ(trimmed(24), "Use characters, blanks, hyphens, periods, or apostrophes. ?");
        EXPECT_EQ(attr(23, 1), attrOf(4, 15));
    });
    // After that prompt, the answers are an empty word for entry 2, m for entry 11, lily for entry
    // 1, an empty word for entry 3, and then s to save.
    edit({"", "11", "m", "1", "lily", "3", "", "s"});
    EXPECT_EQ(fileLine(1), "lily");
    EXPECT_EQ(fileLine(3), "");  // an empty answer cleared it
    // The m typed for entry 11 is saved upper-cased.
    EXPECT_EQ(fileLine(11), "M");
    EXPECT_EQ(fileLine(25), "12");
    EXPECT_EQ(program.personal.personalWords[0], "lily");
    // Initials are rebuilt from the saved words in upper case: L from lily, blanks for the empty
    // entries 2 and 3, M from Mom.
    EXPECT_EQ(program.personal.personalInitials.substr(0, 4), "L  M");
    // Index 10 is entry 11, which holds no word, so it stays blank even after M was typed.
    EXPECT_EQ(program.personal.personalInitials[10], ' ');
}

TEST_F(PersonalWordsEditor, QuittingDiscardsTheChanges) {
    const std::string before = files.files["personal.kbx"];
    edit({"1", "Lily", "Q"});
    // With Q nothing is written, and the loaded record keeps the old name.
    EXPECT_EQ(files.writes, 0);
    EXPECT_EQ(files.files["personal.kbx"], before);
    EXPECT_EQ(program.personal.personalWords[0], "mary");
}

TEST_F(PersonalWordsEditor, NumbersOutsideTheListShowItAgain) {
    // Each rejected answer shows the list again. 2.5 opens entry 2, Lily is typed, and quit leaves
    // without saving, so entry 2 stays empty.
    edit({"0", "-3", "26", "99", "70000", "x", "", "2.5", "Lily", "quit"});  // 2.5 rounds to entry 2
    EXPECT_EQ(files.writes, 0);
    EXPECT_EQ(program.personal.personalWords[1], "");
}

TEST_F(PersonalWordsEditor, NumberEntriesAskForANumber) {
    host.line("12");
    host.then([&](HeadlessHost&) { EXPECT_EQ(trimmed(23), "Enter number. ?"); });
    // 6 goes to entry 12. five is not a number, so entry 19 keeps its digits.
    edit({"6", "19", "five", "s"});
    EXPECT_EQ(fileLine(12), "6");
    EXPECT_EQ(fileLine(19), "5551234");
}

TEST_F(PersonalWordsEditor, ErrorIsReportedForSixSecondsAndTheEntryKept) {
    std::vector<std::string> report;
    // onIdle runs while the host waits, here during the error pause; it records rows 1 to 5 the
    // first time row 4 reads Please Wait.
    host.onIdle = [&](HeadlessHost&) {  // the pause lets time pass: look at the screen then
        if (report.empty() && trimmed(4) == "Please Wait.")
            for (int r = 1; r <= 5; ++r) report.push_back(trimmed(r));
    };
    double start = host.elapsedMs();
    // Massachusetts is too long for entry 23; s then saves with the old value still in place.
    edit({"23", "Massachusetts", "s"});
    ASSERT_EQ(report.size(), 5u);
    EXPECT_EQ(report[0], "Massachusetts");
    EXPECT_EQ(report[1], "");
    EXPECT_EQ(report[2], "ERROR: WORD IS TOO LONG!!!!");
    EXPECT_EQ(report[3], "Please Wait.");
    // Host time must advance by at least 6000 ms, the length of the pause.
    EXPECT_GE(host.elapsedMs() - start, 6000);
    EXPECT_EQ(fileLine(23), "Ohio");
}

}  // namespace
}  // namespace tolimbo::testing
