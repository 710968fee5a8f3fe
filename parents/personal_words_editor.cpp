/*
 * Shows the 25 personal entries in two columns and lets the parent change them one at a time.
 * runEditor works on a copy of program.personal: each round redraws the list, reads an answer, and
 * either edits one entry through validateEntry or leaves. Leaving with q drops the copy. Leaving
 * with s writes the copy to the file and reads it back into program.personal. A rejected entry
 * shows its error for six seconds, then the list is drawn again.
 */
#include "parents/personal_words_editor.h"

#include <cctype>
#include <cmath>
#include <string>

#include "parents/entry_validation.h"
#include "parents/personal_words_file.h"
#include "parents/text_rows.h"
#include "state/program.h"

namespace tolimbo {

namespace {

constexpr int kBlue = 1, kGrey = 15, kBlack = 0, kRed = 4;

// Labels with their blanks: the right-hand ones pad to where their text starts.
constexpr const char* kLabels[26] = {
    "",
    "1  -  child's name",   "2  -  middle name     ", "3  -  last name",      "4  -  mom            ",
    "5  -  dad",            "6  -  sister         ",  "7  -  brother",        "8  -  uncle          ",
    "9  -  aunt",           "10 -  grandma        ",  "11 - Sex (M or F)",    "12 - Age",
    "13 - Friend",          "14 - Sex (M/F)",         "15 - ",                "16 - ",
    "17 - ",                "18 - ",                  "19 - Phone Number",    "20 -  dog name",
    "21 -  cat name",       "22 -  child's city",     "23 -  child's state ", "24 -  birth month",
    "25 -  birth date",
};

// The entries on each screen row: left, right (0: none); a row of {0, 0} is empty.
constexpr int kListRows[15][2] = {
    {1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {0, 0}, {11, 12}, {13, 14}, {15, 16}, {17, 18},
    {19, 0}, {0, 0}, {20, 21}, {22, 23}, {24, 25},
};

// Entries 12, 19 and 25 (labelled Age, Phone Number and birth date) get the number prompt instead
// of the word prompt.
bool numberEntry(int n) { return n == 12 || n == 19 || n == 25; }

void showList(Screen& s, const PersonalEntries& entries) {
    s.clearScreen();
    s.setTextColours(kBlue, kGrey);
    for (const auto& row : kListRows) {
        if (row[0] != 0) s.printText(kLabels[row[0]], Ending::none);
        if (row[1] != 0) {
            s.tabToColumn(40);
            s.printText(kLabels[row[1]], Ending::none);
        }
        // Every row, even an empty one, ends a line, so list row r lands on screen row r + 1,
        // where the second pass prints its value.
        s.printText("", Ending::newline);
    }
    s.setTextColours(kBlack, kGrey);
    for (int r = 0; r < 15; ++r) {
        for (int side = 0; side < 2; ++side) {
            int n = kListRows[r][side];
            if (n == 0) continue;
            // Values start at column 21 on the left and column 61 on the right; the right-hand
            // labels start at column 40.
            s.moveCursor(r + 1, side == 0 ? 21 : 61);
            s.printText(personalEntry(entries, n), Ending::newline);
        }
    }
    s.printText("", Ending::newline);
    s.printText("", Ending::newline);
    s.setTextColours(kRed, kGrey);
    s.printText("Enter q to resume program ignoring changes.", Ending::newline);
    s.printText("Enter s to resume program saving changes.", Ending::newline);
    s.printText("", Ending::newline);
}

// Shows the rejected text, then the reason, then pauses six seconds; the caller's loop redraws the
// list afterwards.
void reportError(Screen& s, const EntryCheck& check) {
    s.clearScreen();
    s.setTextColours(kRed, kGrey);
    s.printText(check.text, Ending::newline);
    s.printText("", Ending::newline);
    s.printText(entryErrorMessage(check), Ending::none);
    s.printText("", Ending::newline);
    s.printText("Please Wait.", Ending::newline);
    s.pauseSeconds(6);
}

void editEntry(Program& program, PersonalEntries& copy, int n) {
    Screen& s = program.screen;
    s.printText("", Ending::newline);
    s.setTextColours(kRed, kGrey);
    if (numberEntry(n)) {
        s.printText("Enter number. ", Ending::none);
    } else {
        s.printText("Enter new word ", Ending::newline);
        s.printText("Use characters, blanks, hyphens, periods, or apostrophes. ", Ending::none);
    }
    s.setTextColours(kBlack, kGrey);
    std::string text = s.readLine("");
    EntryCheck check = validateEntry(n, text, program.upperWidths, program.lowerWidths);
    // Only an entry with error 0 is stored, and what goes into the copy is the checked text from
    // validateEntry, not the raw line.
    if (check.error == 0)
        personalEntry(copy, n) = check.text;
    else
        reportError(s, check);
}

void runEditor(Program& program) {
    Screen& s = program.screen;
    PersonalEntries copy = program.personal;  // the caller's entries change only on saving
    for (;;) {
        showList(s, copy);
        std::string answer = s.readLine("Or enter number of word you would like to change. ");
        // An entry number rounds to the nearest whole number, halves to even.
        double n = std::nearbyint(numericValue(answer));
        // An answer whose value rounds to 0 is read as a letter command: its first character,
        // upper-cased, picks q or s. An empty answer or any other first character redraws the
        // list.
        if (n == 0) {
            if (answer.empty()) continue;
            char c = static_cast<char>(std::toupper(static_cast<unsigned char>(answer[0])));
            if (c == 'Q') {
                s.clearScreen();
                return;
            }
            if (c == 'S') {
                savePersonalWords(program.platform.files, copy);
                // Reading the file back rebuilds personalInitials and makes program.personal hold
                // what was written.
                loadPersonalWords(program.platform.files, program.personal);
                s.clearScreen();
                return;
            }
            continue;
        }
        if (n < 1 || n > 25) continue;  // no such entry: the list again
        editEntry(program, copy, static_cast<int>(n));
    }
}

}  // namespace

// Mode 1 only loads the entries; any other mode runs the editor. Both run on a freshly cleared
// text screen.
void runPersonalWordsEditor(Program& program, int mode) {
    openTextScreen(program.screen, kBlue, kGrey);
    if (mode == 1)
        loadPersonalWords(program.platform.files, program.personal);
    else
        runEditor(program);
}

}  // namespace tolimbo
