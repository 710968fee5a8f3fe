/*
 * Turns Alt-key scan codes into option commands through a fixed table, then acts on them.
 * findAltCommand looks a code up in the table. The Options/Files overload applies a setting, saves
 * the options, or reports that the personal-words editor is wanted. The Program overload runs that
 * editor when told to and afterwards restores the text colours.
 */
#include "parents/alt_commands.h"

#include "parents/options_file.h"
#include "parents/personal_words_editor.h"
#include "state/program.h"

namespace tolimbo {

namespace {

using K = AltKind;

// scan code, kind, {level, wordsLimit, caseMode, picturesOn}
const AltCommand kAltCommands[] = {
    {scan::altC, K::personalWords, {}},
    {scan::alt1, K::setOptions, {.level = 1}},
    {scan::alt2, K::setOptions, {.level = 2, .wordsLimit = 2}},
    {scan::alt3, K::setOptions, {.level = 3, .wordsLimit = 4}},
    {scan::alt4, K::setOptions, {.level = 4, .wordsLimit = 6}},
    {scan::alt5, K::setOptions, {.level = 5, .wordsLimit = 999}},
    {scan::alt6, K::setOptions, {.level = 6}},
    {scan::altB, K::setOptions, {.caseMode = 1}},
    {scan::altU, K::setOptions, {.caseMode = 0}},
    {scan::altL, K::setOptions, {.caseMode = 2}},
    {scan::altP, K::setOptions, {.picturesOn = 1}},
    {scan::altN, K::setOptions, {.picturesOn = 0}},
    {scan::altQ, K::quit, {}},
    {scan::altE, K::endSaving, {}},
};

}  // namespace

AltCommand findAltCommand(int scanCode) {
    // A linear search over the table; the first entry with the scan code wins.
    for (const AltCommand& c : kAltCommands)
        if (c.scanCode == scanCode) return c;
    // An unknown key keeps its scan code but gets kind none.
    return {scanCode, K::none, {}};
}

bool applyAltCommand(int& request, Options& options, Files& files) {
    AltCommand command = findAltCommand(request);
    switch (command.kind) {
        // Clearing the request makes the caller see no command pending for an unknown key.
        case K::none: request = 0; break;
        case K::setOptions: applyOptionChange(command.change, options); break;
        case K::endSaving: saveOptions(files, options); break;
        case K::quit: break;
        // Alt-C leaves request untouched and only reports back; the editor needs the whole
        // Program.
        case K::personalWords: return true;
    }
    return false;
}

void applyAltCommand(Program& program) {
    if (applyAltCommand(program.play.request, program.options, program.platform.files)) {
        runPersonalWordsEditor(program, 2);
        // The editor may leave other colours behind, so white on blue is set again.
        program.screen.setTextColours(15, 1);
    }
}

}  // namespace tolimbo
