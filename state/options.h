#pragma once
// The parent's settings: level and options, kept in NUMBLEVL.kbx.

namespace tolimbo {

struct Options {
    int caseMode = 0;       // 0 upper case only, 1 both, 2 lower case only
    int escapeMode = 0;     // 1 Escape ignored, 2 Escape opens the child's menu
    int wordsLimit = 0;     // 2, 4, 6, 99 or 999: one more than the words offered per letter
    int picturesOn = 0;
    int fingerSpellOn = 0;
    int level = 0;          // 1-6
    int songsOn = 0;
    // Run values that travel with the record but are not stored.
    int wordRotation = 2;
    int mouseFlag = 2;      // 1 mouse present, 2 none
};

}  // namespace tolimbo
