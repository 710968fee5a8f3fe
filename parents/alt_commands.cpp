#include "parents/alt_commands.h"

#include "parents/options_file.h"
#include "play/program.h"

namespace tolimbo {

namespace {

using K = AltKind;

// scan code, kind, level, wordsLimit, caseMode, picturesOn
constexpr AltCommand kAltCommands[] = {
    {scan::altC, K::personalWords},
    {scan::alt1, K::setOptions, 1, -1, -1, -1},
    {scan::alt2, K::setOptions, 2, 2, -1, -1},
    {scan::alt3, K::setOptions, 3, 4, -1, -1},
    {scan::alt4, K::setOptions, 4, 6, -1, -1},
    {scan::alt5, K::setOptions, 5, 999, -1, -1},
    {scan::alt6, K::setOptions, 6, -1, -1, -1},
    {scan::altB, K::setOptions, -1, -1, 1, -1},
    {scan::altU, K::setOptions, -1, -1, 0, -1},
    {scan::altL, K::setOptions, -1, -1, 2, -1},
    {scan::altP, K::setOptions, -1, -1, -1, 1},
    {scan::altN, K::setOptions, -1, -1, -1, 0},
    {scan::altQ, K::quit},
    {scan::altE, K::endSaving},
};

}  // namespace

AltCommand findAltCommand(int scanCode) {
    for (const AltCommand& c : kAltCommands)
        if (c.scanCode == scanCode) return c;
    return {scanCode, K::none};
}

void applyAltSetting(const AltCommand& command, Options& options) {
    if (command.kind != K::setOptions) return;
    if (command.level >= 0) options.level = command.level;
    if (command.wordsLimit >= 0) {
        options.wordsLimit = command.wordsLimit;
        options.wordRotation = 2;
    }
    if (command.caseMode >= 0) options.caseMode = command.caseMode;
    if (command.picturesOn >= 0) options.picturesOn = command.picturesOn;
}

bool applyAltCommand(int& request, Options& options, Files& files) {
    AltCommand command = findAltCommand(request);
    switch (command.kind) {
        case K::none: request = 0; break;
        case K::setOptions: applyAltSetting(command, options); break;
        case K::endSaving: saveOptions(files, options); break;
        case K::quit: break;
        case K::personalWords: return true;
    }
    return false;
}

void applyAltCommand(Program& program) {
    if (applyAltCommand(program.play.request, program.options, program.platform.files)) {
        // The personal-words editor arrives with the parents' screens.
    }
}

}  // namespace tolimbo
