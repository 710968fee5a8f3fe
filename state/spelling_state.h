#pragma once
// The spelling level's own record: the line being typed and where the next
// finger-spelling hand goes. The pen (wordX, wordY) and the advances of the
// drawn characters (typedAdvances) are the word display's, in PlayState.
#include <string>

namespace tolimbo {

struct SpellingState {
    std::string typedWord;     // letters in lower case; space, hyphen, apostrophe, period as typed
    int typedCount = 0;        // entries of typedAdvances in use: the length of typedWord
    int firstTypedLetter = 0;  // letter index 0-25 of the line's first character
    // Top-left corner of the next small hand; 320, 200 once the line has matched
    // a word, so no more hands are drawn on it.
    int signX = 0;
    int signY = 0;
    int signCount = 0;          // hands placed on this line (at most 15)
    bool panelShown = false;    // the right-button panel is on screen
    bool slashPicture = false;  // "/" turned pictures on for one check
};

}  // namespace tolimbo
