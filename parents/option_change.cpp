/*
 * Copies each field of an OptionChange that is zero or more into Options and leaves negative
 * fields untouched. Setting wordsLimit also resets wordRotation to 2: {.level = 3, .wordsLimit =
 * 4} sets both fields and restarts the rotation.
 */
#include "parents/option_change.h"

namespace tolimbo {

void applyOptionChange(const OptionChange& change, Options& options) {
    auto set = [](int& field, int value) {
        if (value >= 0) field = value;
    };
    set(options.level, change.level);
    if (change.wordsLimit >= 0) {
        options.wordsLimit = change.wordsLimit;
        options.wordRotation = 2;
    }
    set(options.caseMode, change.caseMode);
    set(options.picturesOn, change.picturesOn);
    set(options.fingerSpellOn, change.fingerSpellOn);
    set(options.songsOn, change.songsOn);
    set(options.escapeMode, change.escapeMode);
}

}  // namespace tolimbo
