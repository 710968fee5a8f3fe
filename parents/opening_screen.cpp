/*
 * Draws the welcome text screen from a table of lines, each placed at its row and column, then
 * waits for one input. When data files were replaced at start-up, each file's notice is
 * word-wrapped to 79 columns and printed in yellow on rows 16-21. The table lines in that range
 * are then skipped, and any notice text past six rows is dropped. The bottom prompt is printed
 * without a new line, and the colours are reset before the wait.
 */
#include "parents/opening_screen.h"

#include <algorithm>
#include <string>

#include "parents/text_rows.h"
#include "state/input_polling.h"
#include "state/program.h"

namespace tolimbo {

namespace {

// One table line, placed at a 1-based row and column through printAt.
struct NoticeLine {
    int row;
    int column;
    const char* text;
};

// Rows 3-21 in light grey on black, 22 black on red, 23-24 white on black.
constexpr NoticeLine kNotice[] = {
    {3, 1, "Letters and words for young children: from the first letters to first spelling."},
    {4, 29, "Press a key: see a letter."},
    {5, 31, "Then words and pictures."},
    {6, 29, "Type a word: see its picture."},
    {7, 31, "Sing along: F8, F9, F10."},
    {9, 1, "For parents, at any time:"},
    {10, 1, "  Alt-H  the parents' help screens: the level and the options."},
    {11, 1, "  Alt-C  your child's own words: name, family, friends, pets, home town."},
    {12, 1, "  Alt-E  ends the program, saving the level and the options for next time."},
    {13, 1, "  Alt-Q  ends the program, keeping the level and the options as they were."},
    {14, 1, "  Escape brings the child's menu, unless the help screens say to ignore it."},
    {16, 1, "A mouse works too: click a letter, or press the right button for the key panel."},
    {17, 1, "The level and the options are kept in NUMBLEVL.kbx, your child's words in"},
    {18, 1, "personal.kbx. Both are saved safely: a full disk never loses them."},
    {19, 1, "Tolimbo is free software under the MIT licence (see the file LICENSE): you may"},
    {20, 1, "use, copy, change and share it. It comes with no warranty of any kind."},
    {21, 1, "It is a modern version of a program for the 320x200 four-colour PC screen."},
    {22, 1, " Besides Alt-Q and Alt-E, only Quit in the child's menu ends the program. "},
    {23, 1, "Made for children learning their letters, and for the people who sit with them."},
    {24, 1, "Have fun!"},
};

// Rows 16-21 give six rows for the notices.
constexpr int kFirstReplacedRow = 16;
constexpr int kLastReplacedRow = 21;
constexpr int kReplacedWidth = 79;

// A paragraph cut into rows between words.
std::vector<std::string> wrapped(std::string text, std::size_t width) {
    std::vector<std::string> rows;
    while (text.size() > width) {
        std::size_t cut = text.rfind(' ', width);
        // A cut at 0 would push an empty row and erase only the leading blank, so that case is
        // also cut at width.
        if (cut == std::string::npos || cut == 0) cut = width;
        rows.push_back(text.substr(0, cut));
        // text[cut] is in range because the loop only runs while the text is longer than width.
        text.erase(0, text[cut] == ' ' ? cut + 1 : cut);
    }
    rows.push_back(text);
    return rows;
}

// The notice rows for the replaced files: the parent must know what happened
// and where the old file is before anything else is shown.
std::vector<std::string> replacedRows(const std::vector<ReplacedFile>& replaced) {
    std::vector<std::string> rows;
    for (const ReplacedFile& r : replaced)
        for (std::string& row : wrapped(replacedFileNotice(r), kReplacedWidth)) rows.push_back(std::move(row));
    // Keeps at most 21 - 16 + 1 = 6 rows, so the end of a long or second notice is dropped.
    rows.resize(std::min<std::size_t>(rows.size(), kLastReplacedRow - kFirstReplacedRow + 1));
    return rows;
}

}  // namespace

void showOpeningScreen(Program& program, const std::vector<ReplacedFile>& replaced) {
    Screen& s = program.screen;
    s.selectScreen(ScreenKind::text);
    s.setTextWidth(80);
    s.clearScreen();
    s.moveCursor(1, 22);
    s.printText("Welcome to Tolimbo", Ending::newline);
    s.printText("", Ending::newline);
    const std::vector<std::string> replacedText = replacedRows(replaced);
    for (const NoticeLine& line : kNotice) {
        // Rows 16-21 are skipped only when there is notice text to print there; otherwise the
        // usual notes are shown.
        if (!replacedText.empty() && line.row >= kFirstReplacedRow && line.row <= kLastReplacedRow) continue;
        int fg = line.row == 22 ? 0 : line.row >= 23 ? 15 : 7;
        int bg = line.row == 22 ? 4 : 0;
        // Row 24 ends without a new line, so that nothing scrolls.
        printAt(s, line.row, line.column, fg, bg, line.text, line.row == 24 ? Ending::none : Ending::newline);
    }
    // Printed after the table lines, yellow (14) on black, one notice row per screen row from row
    // 16 down.
    for (std::size_t i = 0; i < replacedText.size(); ++i)
        printAt(s, kFirstReplacedRow + static_cast<int>(i), 1, 14, 0, replacedText[i]);
    printAt(s, 25, 29, 0, 4, " HIT ANY KEY TO CONTINUE ", Ending::none);
    // Puts the colours back to white on black after the red prompt, so nothing printed later takes
    // the prompt's colours.
    s.setTextColours(15, 0);
    InputEvent event;  // any key or button; what it was does not matter
    // mouseFlag is passed so that a click can also end the wait when a mouse is present.
    waitInput(program.platform, program.options.mouseFlag, event);
}

}  // namespace tolimbo
