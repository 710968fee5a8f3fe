/*
 * Runs the parents' two help pages. Each page is a loop that draws the page, shows a prompt and
 * waits for one key at a time. A plain key is looked up in that page's table, and the OptionChange
 * it finds is applied to program.options, after which the whole page is redrawn so the highlight
 * moves. An extended key's code is stored in program.play.request and passed to applyAltCommand,
 * which reads that request and may rewrite it. PgDn and PgUp return toPage2 or toPage1 to ask for
 * the other page, and leave ends the help screens.
 */
#include "parents/help_pages.h"

#include <cctype>
#include <string>

#include "parents/alt_commands.h"
#include "parents/key_wait.h"
#include "parents/option_texts.h"
#include "parents/text_rows.h"
#include "state/program.h"

namespace tolimbo {

namespace {

// One table entry: the key code that a key entry's code is compared against, and the option fields
// that key sets.
struct PageKey {
    int key;
    OptionChange change;
};

// Key "5" sets the limit 99 where Alt-5 sets 999: both offer every word.
const PageKey kPage1Keys[] = {
    {'1', {.level = 1}},
    {'2', {.level = 2, .wordsLimit = 2}},
    {'3', {.level = 3, .wordsLimit = 4}},
    {'4', {.level = 4, .wordsLimit = 6}},
    {'5', {.level = 5, .wordsLimit = 99}},
    {'6', {.level = 6}},
};

// The letters are upper case only, and runHelpPage2 upper-cases the key before the lookup, so 'p'
// finds the 'P' entry. Each entry sets a single field: 'L' sets caseMode to 2 and leaves every
// other option as it is.
const PageKey kPage2Keys[] = {
    {'N', {.picturesOn = 0}},    {'P', {.picturesOn = 1}},    {'U', {.caseMode = 0}},
    {'B', {.caseMode = 1}},      {'L', {.caseMode = 2}},      {'F', {.fingerSpellOn = 1}},
    {'O', {.fingerSpellOn = 0}}, {'A', {.songsOn = 0}},       {'S', {.songsOn = 1}},
    {'M', {.escapeMode = 2}},    {'I', {.escapeMode = 1}},
};

// Searches the table in order, and the first entry with the key wins. A key that is not in the
// table gives nullopt, and the pages then only show the prompt again.
template <std::size_t N>
std::optional<OptionChange> find(const PageKey (&keys)[N], int key) {
    for (const PageKey& k : keys)
        if (k.key == key) return k.change;
    return std::nullopt;
}

// Colour numbers passed to printAt as foreground and background; a highlighted row is drawn kBlack
// on kGrey.
constexpr int kWhite = 15, kBlue = 1, kRed = 4, kBlack = 0, kGrey = 15;

void drawPage1(Screen& s, const Options& o) {
    openTextScreen(s, kWhite, kBlue);
    printAt(s, 1, 30, kWhite, kBlue, "HELP SCREEN  -  page 1 of 2");
    printAt(s, 3, 11, kWhite, kBlue, "LEVELS");
    // The levels go on rows 4-9 (3 + n), and the current level is drawn in the highlight colours.
    // For level 3, row 6 is black and the other five rows are white on blue.
    for (int n = 1; n <= 6; ++n) {
        bool current = n == o.level;
        printAt(s, 3 + n, 1, current ? kBlack : kWhite, current ? kGrey : kBlue,
                "  " + std::to_string(n) + " - " + std::string(levelText(n)));
    }
    printAt(s, 11, 3, kWhite, kRed, "E - Exit the help screen.");
    printAt(s, 12, 1, kWhite, kRed, "  Hit PGDN for additional options, and special keys.");
    printAt(s, 16, 6, kWhite, kBlue, "At any time :");
    printAt(s, 17, 1, kWhite, kBlue, " ALT H  -  Gives you the help screen.");
    printAt(s, 18, 1, kWhite, kRed, " ALT C  -  Allows you to enter your own custom words. ");
    printAt(s, 19, 1, kWhite, kRed, " ALT E  -  Ends program - current levels and options are saved for next time. ");
    // Exactly 80 characters: ending it with a new line would leave an empty row.
    printAt(s, 20, 1, kWhite, kBlue,
            " ALT Q  -  Ends program - levels and options remain the same as when you started", Ending::none);
    printAt(s, 21, 1, kWhite, kBlue, "     SPECIAL KEYS FOR YOUR CHILD (not from this screen).");
    printAt(s, 22, 1, kWhite, kBlue, "  F8  -  Alphabet song using upper case letters.");
    printAt(s, 23, 1, kWhite, kBlue, "  F9  -  Alphabet song using lower case letters.");
    printAt(s, 24, 1, kWhite, kBlue, "  F10 -  Counting to 10.", Ending::none);
}

// Shown again after every key that changes nothing. Setting the colours back afterwards keeps
// later printing white on blue rather than black on red.
void promptPage1(Screen& s) {
    printAt(s, 14, 20, kBlack, kRed, "PLEASE SELECT APPROPRIATE NUMBER OR LETTER ", Ending::none);
    s.setTextColours(kWhite, kBlue);
}

// Only clears the screen and does not call openTextScreen, so the screen mode already set stays in
// use.
void drawPage2(Screen& s, const Options& o) {
    s.clearScreen();
    auto row = [&](int r, bool highlighted, const std::string& text) {
        printAt(s, r, 1, highlighted ? kBlack : kWhite, highlighted ? kGrey : kBlue, text);
    };
    auto with = [](const char* key, std::string_view text) { return std::string(key) + std::string(text); };
    printAt(s, 1, 30, kWhite, kBlue, "HELP SCREEN - page 2 of 2");
    printAt(s, 2, 10, kWhite, kBlue, "OPTIONS");
    row(3, o.picturesOn == option::on, with("  P - ", picturesText(1)));
    row(4, o.picturesOn == option::off, with("  N - ", picturesText(0)));
    row(6, o.caseMode == option::upperCaseOnly, with("  U - ", caseText(0)));
    // The lower-case row's text depends on the level: at level 1 it is the usual caseText(2), and
    // at level 2 or above it says lower case acts as both.
    row(7, o.caseMode == option::lowerCaseOnly,
        o.level > 1 ? "  L - Lower case (same as both for the current level)." : with("  L - ", caseText(2)));
    row(8, o.caseMode == option::bothCases, with("  B - ", caseText(1)));
    printAt(s, 10, 1, kWhite, kBlue, " The above options, as well as levels, may be changed while playing");
    printAt(s, 11, 1, kWhite, kBlue, " by pressing the ALT key and the appropriate number or letter. ");
    row(13, o.fingerSpellOn == option::off, with("  O - ", fingerSpellText(0)));
    row(14, o.fingerSpellOn == option::on, with("  F - ", fingerSpellText(1)));
    row(16, o.songsOn == option::off, with("  A - ", songsText(0)));
    row(17, o.songsOn == option::on, with("  S - ", songsText(1)));
    // Each row is highlighted by its option's current value, so with escapeMode 2 row 20 (M) is
    // highlighted and row 19 is not.
    row(19, o.escapeMode == option::escapeIgnored, "  I - Escape key is Ignored.  Child Menu is skipped.");
    row(20, o.escapeMode == option::escapeMenu, "  M - Escape key brings Child's Menu");
    printAt(s, 22, 1, kWhite, kRed, "  E -  Exit the help screen.");
    printAt(s, 23, 1, kWhite, kRed, "  Press PGUP to go to page 1.");
}

void promptPage2(Screen& s) {
    printAt(s, 24, 26, kBlack, kRed, " PLEASE SELECT APPROPRIATE LETTER  ", Ending::none);
    s.setTextColours(kWhite, kBlue);
}

}  // namespace

std::optional<OptionChange> helpPage1Choice(int key) { return find(kPage1Keys, key); }
std::optional<OptionChange> helpPage2Choice(int key) { return find(kPage2Keys, key); }

// The outer loop redraws the whole page, and the inner loop prompts again until a key needs a
// redraw. Every extended key's code goes into request before anything else, so PgDn leaves its own
// code there when it returns toPage2.
HelpExit runHelpPage1(Program& program) {
    Screen& s = program.screen;
    int& request = program.play.request;
    for (;;) {
        drawPage1(s, program.options);
        for (bool redraw = false; !redraw;) {
            promptPage1(s);
            KeyEntry key = waitForKey(program.platform);
            if (key.extended) {
                request = key.code;
                if (key.code == scan::pgDn) return HelpExit::toPage2;
                // PgUp on the first page only ends the inner loop, which redraws page 1.
                if (key.code == scan::pgUp) break;
                applyAltCommand(program);
                // When the command leaves request at end or endSaved, the page is left at once
                // with that request still set.
                if (request == request::end || request == request::endSaved) return HelpExit::leave;
                if (request == request::resume) request = request::promptAgain;  // a key without a command: only the prompt again
                else redraw = true;             // show the command's effect
            } else if (key.code == 'E' || key.code == 'e') {
                return HelpExit::leave;
            } else if (auto change = helpPage1Choice(key.code)) {
                applyOptionChange(*change, program.options);
                redraw = true;
            }
        }
    }
}

// Has the same shape as page 1 with three differences. PgDn is not tested, so it goes to
// applyAltCommand like any other extended key. A request to end does not leave the page. Every
// extended key redraws the page.
HelpExit runHelpPage2(Program& program) {
    Screen& s = program.screen;
    int& request = program.play.request;
    for (;;) {
        drawPage2(s, program.options);
        for (bool redraw = false; !redraw;) {
            promptPage2(s);
            KeyEntry key = waitForKey(program.platform);
            if (key.extended) {
                request = key.code;
                if (key.code == scan::pgUp) return HelpExit::toPage1;
                // Alt-Q and Alt-E do not leave this page; their code waits in
                // request until "E" leaves or another extended key replaces it.
                applyAltCommand(program);
                // A key without a command counts as 1, as on page 1: leaving
                // with 0 would send play back to a screen that is gone.
                if (request == request::resume) request = request::promptAgain;
                // Page 2 redraws after every extended key, even one that carries no command, which
                // differs from page 1.
                redraw = true;
                continue;
            }
            // Upper-cased once here, so both the 'E' test and the table lookup accept lower-case
            // keys.
            int c = std::toupper(key.code);
            if (c == 'E') return HelpExit::leave;
            if (auto change = helpPage2Choice(c)) {
                applyOptionChange(*change, program.options);
                redraw = true;
            }
        }
    }
}

}  // namespace tolimbo
