#pragma once
// Options built from the seven stored settings, in the order the options file
// holds them, so that a test reads like the line it stands for.
#include "state/options.h"

namespace tolimbo::testing {

inline Options storedOptions(int caseMode, int escapeMode, int wordsLimit, int picturesOn, int fingerSpellOn, int level,
                             int songsOn) {
    Options o;
    o.caseMode = caseMode;
    o.escapeMode = escapeMode;
    o.wordsLimit = wordsLimit;
    o.picturesOn = picturesOn;
    o.fingerSpellOn = fingerSpellOn;
    o.level = level;
    o.songsOn = songsOn;
    return o;
}

}  // namespace tolimbo::testing
