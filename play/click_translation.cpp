#include "play/click_translation.h"

namespace tolimbo {

namespace {

InputEvent key(int code) { return {kOrdinaryKey, code, 0, 0}; }

// A child with only a mouse walks through the alphabet at level 1: the letter
// after the last one, in the same case, "A" before any letter.
int nextLetter(int last) {
    if (last >= 'A' && last <= 'Z') return last == 'Z' ? 'A' : last + 1;
    if (last >= 'a' && last <= 'z') return last == 'z' ? 'a' : last + 1;
    return 'A';
}

}  // namespace

InputEvent translateClick(const ClickZoneTable& zones, int x, int y, const Options& options,
                          const PlayState& play) {
    int code = hitTest(zones, x, y);
    if (code >= 2 && code <= 4) return {kExtendedKey, scan::f8 + (code - 2), 0, 0};
    if (code >= 'A' && code <= 'Z') return key(options.caseMode != option::upperCaseOnly ? code + 32 : code);
    if (code >= 0) return key(code);
    if (options.level == 1) return key(nextLetter(play.lastLetterCode));
    if (play.lastKeyCode == 0 && play.currentWord.size() > 1)
        return key(static_cast<unsigned char>(play.currentWord.front()));
    return key(play.lastKeyCode);
}

}  // namespace tolimbo
