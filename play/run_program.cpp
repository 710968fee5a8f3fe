#include "play/run_program.h"

#include "media/fatal.h"
#include "media/glyphs.h"
#include "state/mouse.h"
#include "parents/opening_screen.h"
#include "parents/parents_controls.h"
#include "state/graphics_screen.h"
#include "play/picture_files.h"
#include "play/play_loop.h"
#include "play/spelling_loop.h"
#include "pictures/word_display.h"
#include "play/word_lists.h"

namespace tolimbo {

namespace {

void drawCentredAt(Program& program, std::string word, int y) {
    program.play.currentWord = std::move(word);
    program.play.wordX = 159;
    program.play.wordY = y;
    drawWordCentred(canvasOf(program));
}

}  // namespace

void startUp(Program& program) {
    PlayState& play = program.play;
    // The tables were made with the Program; the widths come from the glyph data.
    program.upperWidths = kUpperWidths;
    program.lowerWidths = kLowerWidths;
    listPictureFiles(program.platform.files, 40, "*.p11", program.pictureFiles);
    play.upperColour = 1;
    play.lowerColour = 2;
    play.drawColour = 3;
    play.figure = FigureColours{1, 2, 3, 3, 3, 3, 2, 2};
    program.options.mouseFlag = detectMouse(program.platform.mouse);
    buildWordTable(program.words);
    // Before anything is read: a damaged data file would otherwise stop every start.
    const std::vector<ReplacedFile> replaced = replaceDamagedDataFiles(program.platform.files);
    showOpeningScreen(program, replaced);
    play.request = request::hello;
    runParentsControls(program, 1);
    play.halfTurn = 3.1418f;
    play.highlightLetter = kNoHighlight;
    play.glyphSize = 16;
}

void greet(Program& program) {
    PlayState& play = program.play;
    // Nothing was shown: play goes on with the screen as it was.
    if (play.request == request::resume) return;
    enterGraphicsScreen(program);
    program.screen.setTextWidth(40);
    program.screen.setGraphicsColours(-1, 1);
    if (play.request == request::end || play.request == request::endSaved) sayGoodbye(program);
    drawCentredAt(program, play.request == request::hello ? "HELLO" : "GO", 40);
    drawCentredAt(program, program.personal.personalWords[0], 90);
}

void sayGoodbye(Program& program) {
    drawCentredAt(program, "GOOD-BYE", 40);
    drawCentredAt(program, program.personal.personalWords[0], 90);
    program.screen.pauseSeconds(4);
    endProgram();
}

void runProgram(Program& program) {
    startUp(program);
    // Greeting, play and the parents' controls take turns in one loop, so hours
    // of play never deepen the stack. Level 6 has a typing loop of its own; when
    // the parents' controls changed nothing it goes on with the same line.
    for (;;) {
        const bool resume = program.play.request == request::resume;
        greet(program);
        if (program.options.level == option::spellingLevel)
            spellingLoop(program, resume ? SpellingEntry::loopStep : SpellingEntry::start);
        else
            playLoop(program);
        runParentsControls(program, 2);
    }
}

void runProgram(Platform& platform) {
    Program program(platform);
    runProgram(program);
}

}  // namespace tolimbo
