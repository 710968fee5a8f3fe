#include "play/spelling_loop.h"

#include <algorithm>

#include "media/draw_string.h"
#include "media/quick_strokes.h"
#include "state/mouse.h"
#include "pictures/picture_dispatch.h"
#include "play/click_translation.h"
#include "state/graphics_screen.h"
#include "state/input_polling.h"
#include "play/picture_files.h"
#include "play/play_loop.h"
#include "play/spelling_line.h"
#include "play/spelling_match.h"

namespace tolimbo {

namespace {

// Clicks below this y are over the typing line, whose letters are zones too.
constexpr int kPanelBottomY = 152;

bool isLetter(int code) { return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z'); }

// "/" turned pictures on for one check only.
void endSlashCheck(Program& program) {
    if (program.spelling.slashPicture) program.options.picturesOn = 0;
}

// The rest of the line right of the pen is cleared, and a bar marks where the
// next character goes.
void drawCursorBar(Program& program) {
    Screen& screen = program.screen;
    const int x = program.play.wordX;
    screen.fillBox(at(x, kTypingLineY), at(319, 199), 0);
    drawString(screen, "c15");
    screen.fillBox(at(x, 187), at(std::min(x + 30, 319), 191), 3);
}

// A picture drawn here settles any word the word levels left without one: "/"
// there would take this word's index (or personal entry) for that word's.
void showListWordMatch(Program& program) {
    SpellingState& line = program.spelling;
    PlayState& play = program.play;
    play.pendingPicture = 0;
    line.signX = 320;
    line.signY = 200;
    enterGraphicsScreen(program);
    line.panelShown = false;
    redrawTypedWord(program);  // the list word, so the line reads as the word does
    play.currentWord = line.typedWord;
    showWordPicture(program, line.firstTypedLetter, play.wordIndex);
    // Some pictures clear the bottom band: the word goes back over them.
    play.currentWord = line.typedWord;
    redrawTypedWord(program);
}

void showPersonalWordMatch(Program& program) {
    SpellingState& line = program.spelling;
    program.play.pendingPicture = 0;
    enterGraphicsScreen(program);
    line.panelShown = false;
    line.signX = 320;
    line.signY = 200;
    const int shown = showPictureFile(program);
    redrawTypedWord(program);  // the entry as the parent wrote it, capitals and all
    if (shown == 0) showPersonalPicture(program, program.play.personalCursor);
}

// After every character (and on "/"): a line that is a word brings up its picture.
void checkTypedLine(Program& program) {
    const SpellingState& line = program.spelling;
    if (program.options.picturesOn == option::off || line.typedWord.size() < 2) return;
    // x has no list words: only personal words can begin with it.
    if (program.words.wordCount[static_cast<std::size_t>(line.firstTypedLetter)] != 0 && matchTypedWord(program)) {
        showListWordMatch(program);
        return;
    }
    if (matchPersonalWords(program)) showPersonalWordMatch(program);
}

LoopStep spellingOrdinaryKey(Program& program, int code) {
    switch (spellingKeyAction(code, program.options, program.spelling)) {
    case SpellingKeyAction::childMenu:
        program.play.request = request::escape;
        return LoopStep::parentsControls;
    case SpellingKeyAction::erase:
        eraseLastCharacter(program);
        break;
    case SpellingKeyAction::newLine:
        startNewLine(program);
        break;
    case SpellingKeyAction::checkLine:
        program.spelling.slashPicture = true;
        program.options.picturesOn = 1;
        checkTypedLine(program);
        break;
    case SpellingKeyAction::character:
        if (addTypedCharacter(program, static_cast<char>(code))) checkTypedLine(program);
        break;
    case SpellingKeyAction::ignore:
        break;
    }
    return LoopStep::nextCycle;
}

LoopStep spellingExtendedKey(Program& program, int scanCode) {
    // F8, F9 and F10 play their songs on a cleared screen: the line is gone.
    handleFunctionKeys(program, scanCode);
    if (program.play.request == request::resume) {
        // The song cleared the panel away with the rest of the screen.
        program.spelling.panelShown = false;
        startNewLine(program);
        return LoopStep::nextCycle;
    }
    if (scanCode == scan::left) {
        eraseLastCharacter(program);
        return LoopStep::nextCycle;
    }
    return LoopStep::parentsControls;
}

// The right button shows the panel, or takes it away; the line stays. All of
// it is drawn quickly: the child who clicked waits for the panel and for the
// word already typed, drawn again.
void togglePanel(Program& program) {
    QuickStrokes quick(program.screen);
    SpellingState& line = program.spelling;
    enterGraphicsScreen(program);
    if (!line.panelShown) {
        showPanel(program);
        line.panelShown = true;
    } else {
        line.panelShown = false;
    }
    if (!line.typedWord.empty()) {
        program.play.currentWord = line.typedWord;
        redrawTypedWord(program);
    }
}

// A left click on the panel stands for its key; anywhere else it types nothing
// (at this level there is no last key for it to repeat).
bool clickAsKey(Program& program, InputEvent& event) {
    if (!program.spelling.panelShown || event.y > kPanelBottomY) return false;
    if (hitTest(program.zones, event.x, event.y) < 0) return false;
    event = translateClick(program.zones, event.x, event.y, program.options, program.play);
    return event.code != 0;
}

// Steps 2-6 of a cycle: shows the cursor, waits for the child and returns the
// event to act on, a left click already turned into its key.
InputEvent waitForSpellingEvent(Program& program) {
    PlayState& play = program.play;
    SpellingState& line = program.spelling;
    Platform& platform = program.platform;
    for (;;) {
        drawCursorBar(program);
        const bool pointer = line.panelShown && program.options.mouseFlag == option::mousePresent;
        InputEvent event;
        if (pointer) showMousePointer(platform.mouse);
        waitInput(platform, program.options.mouseFlag, event);
        if (pointer) hideMousePointer(platform.mouse);
        // A new line begins on a clear screen: the last word's picture stays
        // until the child does something.
        if (play.wordX == 0 && !line.panelShown) enterGraphicsScreen(program);
        drawString(program.screen, "s4");
        play.glyphSize = 16;
        play.wordY = kTypingLineY;
        endSlashCheck(program);
        if (event.kind != kLeftButton || clickAsKey(program, event)) return event;
    }
}

}  // namespace

SpellingKeyAction spellingKeyAction(int code, const Options& options, const SpellingState& line) {
    switch (code) {
    case 27: return SpellingKeyAction::childMenu;
    case 8: return SpellingKeyAction::erase;
    case 13: return SpellingKeyAction::newLine;
    case '/': return options.picturesOn == option::off ? SpellingKeyAction::checkLine : SpellingKeyAction::ignore;
    case ' ':
    case '-':
    case '\'':
    case '.': return line.typedWord.empty() ? SpellingKeyAction::ignore : SpellingKeyAction::character;
    default: return isLetter(code) ? SpellingKeyAction::character : SpellingKeyAction::ignore;
    }
}

void spellingLoop(Program& program, SpellingEntry entry) {
    if (entry == SpellingEntry::start) {
        program.spelling.panelShown = false;
        startNewLine(program);
    }
    for (;;) {
        // Ordinary keys and clicks that came while a picture was drawn are dropped.
        InputEvent event = takeInputAfterDrawing(program);
        if (event.kind == kExtendedKey) {
            // The "/" check ends here too, or a song or a parents' screen would
            // keep pictures on for good.
            endSlashCheck(program);
        } else {
            event = waitForSpellingEvent(program);
        }
        LoopStep next = LoopStep::nextCycle;
        switch (event.kind) {
        case kRightButton: togglePanel(program); break;
        case kOrdinaryKey: next = spellingOrdinaryKey(program, event.code); break;
        case kExtendedKey: next = spellingExtendedKey(program, event.code); break;
        default: break;
        }
        if (next == LoopStep::parentsControls) return;
    }
}

}  // namespace tolimbo
