#pragma once
// The one record of play.
#include <string>

#include "platform/input.h"

namespace tolimbo {

// Values of PlayState::request. Into the parents' controls it carries the key
// that brought play there (Escape, or an extended key's scan code); out of them,
// what play does next.
namespace request {
constexpr int resume = 0;             // nothing was shown: the play screen is intact
constexpr int promptAgain = 1;        // a key without a command: show the prompt again
constexpr int hello = 2;              // start-up: greet with HELLO (any other code greets with GO)
constexpr int end = scan::altQ;       // end the program (options not written, except by the menu's Quit)
constexpr int endSaved = scan::altE;  // end the program; the options have been written
constexpr int escape = charcode::escape;   // Escape pressed in play
}  // namespace request

// PictureState::highlightLetter when no letter is underlined.
constexpr int kNoHighlight = 99;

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
    int highlightLetter = kNoHighlight;  // glyph underlined by the word display
    int glyphSize = 16;
    int upperColour = 1;
    int lowerColour = 2;
    int drawColour = 3;
    FigureColours figure;
    float halfTurn = 3.1418f;
    int letterIndex = 0;
    int upperKey = 0;
    int typedAdvances[29] = {};
    // 2 once a finger-spelling library could not be used: no hand for the rest of the run.
    int signHandsBroken = 0;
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
    int request = request::hello;
};

}  // namespace tolimbo
