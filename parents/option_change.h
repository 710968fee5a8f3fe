#pragma once
// A change to some of the options, as a key of the Alt table or of a help page makes it.
#include "state/options.h"

namespace tolimbo {

// The fields a key sets; -1 leaves a field as it is.
struct OptionChange {
    int level = -1;
    int wordsLimit = -1;  // setting it restarts the word rotation
    int caseMode = -1;
    int picturesOn = -1;
    int fingerSpellOn = -1;
    int songsOn = -1;
    int escapeMode = -1;
};

void applyOptionChange(const OptionChange& change, Options& options);

}  // namespace tolimbo
