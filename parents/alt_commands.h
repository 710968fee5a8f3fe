#pragma once
// The Alt-key commands that change the options during play and on the parents' screens.
#include "parents/option_change.h"
#include "state/options.h"
#include "platform/files.h"

namespace tolimbo {

struct Program;

// Scan codes of the extended keys the parents' controls know.
namespace scan {
constexpr int altQ = 16, altE = 18, altU = 22, altP = 25, altH = 35, altL = 38, altC = 46, altB = 48, altN = 49;
constexpr int alt1 = 120, alt2 = 121, alt3 = 122, alt4 = 123, alt5 = 124, alt6 = 125;
constexpr int altF1 = 104, up = 72, down = 80, pgUp = 73, pgDn = 81;
}  // namespace scan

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
