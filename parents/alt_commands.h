#pragma once
// The Alt-key commands that change the options during play and on the parents' screens.
#include "parents/option_change.h"
#include "state/options.h"
#include "platform/files.h"
#include "platform/input.h"

namespace tolimbo {

struct Program;

enum class AltKind { none, setOptions, personalWords, quit, endSaving };

struct AltCommand {
    int scanCode = 0;
    AltKind kind = AltKind::none;
    OptionChange change;  // for setOptions
};

// The command of an extended key; kind none for a key without one.
AltCommand findAltCommand(int scanCode);

// Acts on the extended key in `request`: a setting is applied; Alt-E saves the
// options; Alt-Q changes nothing; `request` keeps the code of every recognised
// command and becomes 0 for a key without one. Returns true for Alt-C: the
// caller opens the personal-words editor.
bool applyAltCommand(int& request, Options& options, Files& files);

// The same for the whole run: Alt-C runs the personal-words editor and leaves
// the text colours white on blue for the help pages.
void applyAltCommand(Program& program);

}  // namespace tolimbo
