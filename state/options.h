#pragma once
// The parent's settings: level and options, kept in NUMBLEVL.kbx.

namespace tolimbo {

// The values the options take, as stored in the file.
namespace option {
constexpr int upperCaseOnly = 0, bothCases = 1, lowerCaseOnly = 2;  // caseMode
constexpr int escapeIgnored = 1, escapeMenu = 2;                    // escapeMode
constexpr int off = 0, on = 1;                                      // picturesOn, fingerSpellOn, songsOn
constexpr int spellingLevel = 6;                                    // level: the typing level
constexpr int mousePresent = 1, noMouse = 2;                        // mouseFlag (not stored)
}  // namespace option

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
