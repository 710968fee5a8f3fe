#pragma once
// The one record of play.
#include <string>

namespace tolimbo {

struct FigureColours {
    int shirtColour = 1;
    int legwearColour = 2;
    int skinColour = 3;
    int shoeColour = 3;
    int handColour = 3;
    int hairlineColour = 3;
    int hairStyle = 2;   // 1 curls, 2 fringe and bunches
    int capColour = 2;   // 0 no cap
};

// What the word display and the pictures draw with and leave for each other:
// the word and its pen, the letter colours, the figure colours. Pictures get it
// through their Canvas; the rest of play reaches it as part of PlayState.
struct PictureState {
    std::string currentWord;
    int wordX = 159;
    int wordY = 155;
    int highlightLetter = 99;  // letter underlined by the word display; 99 none
    int glyphSize = 16;
    int upperColour = 1;
    int lowerColour = 2;
    int drawColour = 3;
    FigureColours figure;
    float halfTurn = 3.1418f;
    int letterIndex = 0;
    int upperKey = 0;
    int typedAdvances[29] = {};
};

// The one record of play.
struct PlayState : PictureState {
    int lastKeyCode = 0;
    int lastLetterCode = 0;  // last letter key handled by the play loop; 0 before any
    std::string keyText;
    int pendingPicture = 0;
    int pendingLetter = 0;
    int pendingPersonal = 0;
    int personalCursor = 0;
    int wordIndex = 0;
    int request = 2;
};

}  // namespace tolimbo
