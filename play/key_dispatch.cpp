/*
 * Turns play events into screens and songs: dispatchEvent first maps a left click to a key with
 * translateClick, then sends right clicks to the panel, ordinary keys to handleOrdinaryKey and
 * extended keys to handleFunctionKeys. Ordinary keys go through the ordinaryKeyAction table before
 * anything is drawn, and every branch enters the graphics screen before it draws. Each branch
 * returns a LoopStep; the play loop leaves for the parents' controls only through Esc or an
 * extended key other than F8-F10.
 */
#include "play/key_dispatch.h"

#include <array>
#include <string_view>

#include "pictures/alphabet_song.h"
#include "pictures/number_pictures.h"
#include "media/quick_strokes.h"
#include "play/key_panel.h"
#include "play/click_translation.h"
#include "state/graphics_screen.h"
#include "play/word_choice.h"
#include "pictures/word_display.h"

namespace tolimbo {

namespace {

// Indexed by the digit itself, so digit 3 gives "three".
constexpr std::array<std::string_view, 10> kNumberWords = {"zero", "one", "two",   "three", "four",
                                                           "five", "six", "seven", "eight", "nine"};

void showDigit(Program& program, int digit) {
    enterGraphicsScreen(program);
    // At levels 4 and 5 the number word is stored in currentWord before drawWordCentred runs,
    // because that call is passed only the canvas.
    if (program.options.level == 4 || program.options.level == 5) {
        program.play.currentWord = std::string(kNumberWords[static_cast<std::size_t>(digit)]);
        drawWordCentred(canvasOf(program));
    }
    showNumberPicture(canvasOf(program), digit, 0, program.options.songsOn);
}

// letter is an alphabet index, 0 for A or a up to 25, whichever case was typed.
void showLetter(Program& program, int letter) {
    enterGraphicsScreen(program);
    if (program.options.level == 1)
        showLetterScreen(canvasOf(program), letter, program.options.fingerSpellOn);
    else
        chooseListWord(program, letter);
}

}  // namespace

// Rows are checked in order and the first match wins: Esc counts only in the menu escape mode, and
// "/" counts only with pictures off and a picture pending.
KeyAction ordinaryKeyAction(int code, const Options& options, const PlayState& play) {
    if (code == charcode::escape) return options.escapeMode == option::escapeMenu ? KeyAction::childMenu : KeyAction::ignore;
    if (code == '/') return options.picturesOn == option::off && play.pendingPicture == 1 ? KeyAction::pendingPicture
                                                                               : KeyAction::ignore;
    if (code >= '0' && code <= '9') return KeyAction::digit;
    if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z')) return KeyAction::letter;
    return KeyAction::ignore;
}

LoopStep handleOrdinaryKey(Program& program, int code) {
    PlayState& play = program.play;
    // Set for every key, ignored ones included, so a click away from every zone repeats this key.
    play.keyText = std::string(1, static_cast<char>(code));
    play.lastKeyCode = code;
    switch (ordinaryKeyAction(code, program.options, play)) {
    case KeyAction::childMenu:
        play.request = request::escape;
        return LoopStep::parentsControls;
    case KeyAction::pendingPicture:
        showPendingPicture(program);
        break;
    case KeyAction::digit:
        showDigit(program, code - '0');
        break;
    case KeyAction::letter:
        // Only letters update this, which is what nextLetter steps on from at level 1.
        play.lastLetterCode = code;
        // For 'c', code - 'a' gives 2.
        showLetter(program, code <= 'Z' ? code - 'A' : code - 'a');
        break;
    case KeyAction::ignore:
        break;
    }
    return LoopStep::nextCycle;
}

LoopStep handleFunctionKeys(Program& program, int scanCode) {
    PlayState& play = program.play;
    // Any key other than F8-F10 keeps its scan code here for the parents' controls.
    play.request = scanCode;
    if (scanCode == scan::f8 || scanCode == scan::f9 || scanCode == scan::f10) {
        enterGraphicsScreen(program);
        const int songsOn = program.options.songsOn;
        if (scanCode == scan::f10)
            showNumberPicture(canvasOf(program), kCountingToTen, 0, songsOn);
        else
            alphabetSong(canvasOf(program), scanCode == scan::f9 ? LetterCase::lower : LetterCase::upper, 3, songsOn);
        // Resetting to resume is what makes the return below pick nextCycle.
        play.request = request::resume;
    }
    // A held-down key must not queue up a series of songs.
    program.platform.keyboard.flush();
    return play.request == request::resume ? LoopStep::nextCycle : LoopStep::parentsControls;
}

LoopStep dispatchEvent(Program& program, const InputEvent& event) {
    InputEvent e = event;
    if (e.kind == kLeftButton) e = translateClick(program.zones, e.x, e.y, program.options, program.play);
    switch (e.kind) {
    case kRightButton: {
        // Drawn quickly: a child who clicked for the panel waits for all of it.
        QuickStrokes quick(program.screen);
        enterGraphicsScreen(program);
        showPanel(program);
        showNumberPicture(canvasOf(program), kDigitRow, 0, 0);
        return LoopStep::nextCycle;
    }
    case kOrdinaryKey:
        return handleOrdinaryKey(program, e.code);
    case kExtendedKey:
        return handleFunctionKeys(program, e.code);
    default:
        return LoopStep::nextCycle;
    }
}

void showPanel(Program& program) {
    // The letter grid is the alphabet song without music.
    alphabetSong(canvasOf(program), program.options.caseMode != option::upperCaseOnly ? LetterCase::lower : LetterCase::upper, 3, 0);
    drawKeyPanel(program, program.options.level);
}

}  // namespace tolimbo
