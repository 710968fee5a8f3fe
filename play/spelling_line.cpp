#include "play/spelling_line.h"

#include <algorithm>
#include <cctype>

#include "media/draw_string.h"
#include "media/sign_hands.h"
#include "pictures/word_display.h"

namespace tolimbo {

namespace {

// The small finger-spelling hands: 63 x 50 cells, five to a row, three rows.
constexpr int kHandWidth = 63;
constexpr int kHandHeight = 50;
constexpr int kLastHandX = 252;

// Steps the next hand's corner on after a character. Past the fifth cell of a
// row it moves to the start of the next row; on the third row it stays past the
// end, so a line shows at most 15 hands. The place advances even when the panel
// covers the hands, so they stay in step with the characters.
void placeHand(Program& program, int glyph) {
    SpellingState& line = program.spelling;
    if (line.signX < 270) {
        if (!line.panelShown) {
            if (glyph < 26) {
                showSignHand(program.screen, program.platform.files, program.play.signHandsBroken, glyph, line.signX,
                             line.signY, 0);
            } else {
                // A space or punctuation has no hand: its glyph stands in the cell.
                drawString(program.screen, "bm=,=", line.signX, line.signY);
                drawLetter(canvasOf(program));
            }
        }
        line.signX += kHandWidth;
        ++line.signCount;
    }
    if (line.signX > 310) {
        if (line.signY < 50) {
            line.signY = 50;
            line.signX = 0;
        } else if (line.signY < 100) {
            line.signY = 100;
            line.signX = 0;
        }
    }
}

}  // namespace

void startNewLine(Program& program) {
    SpellingState& line = program.spelling;
    program.play.wordX = 0;
    line.typedWord.clear();
    line.typedCount = 0;
    line.slashPicture = false;
    program.play.highlightLetter = kNoHighlight;
    line.signX = 0;
    line.signY = 0;
    line.signCount = 0;
}

bool addTypedCharacter(Program& program, char c) {
    PlayState& play = program.play;
    SpellingState& line = program.spelling;
    const int glyph = glyphIndexOf(c);
    const bool letter = glyph < 26;
    // A space or punctuation keeps upperKey as the letter before it left it.
    if (letter) play.upperKey = (c >= 'A' && c <= 'Z') ? 1 : 0;
    const bool upper = program.options.caseMode == option::upperCaseOnly || play.upperKey == 1;
    const int advance = (upper ? program.upperWidths : program.lowerWidths)[static_cast<std::size_t>(glyph)];
    if (319 - advance < play.wordX) {
        startNewLine(program);
        return false;
    }

    Screen& screen = program.screen;
    screen.fillBox(at(play.wordX, kTypingLineY), at(std::min(play.wordX + 30, 319), 191), 0);
    drawString(screen, "c15");
    drawString(screen, "bm=,=", play.wordX, kTypingLineY);
    play.letterIndex = glyph;
    drawLetter(canvasOf(program));
    play.typedAdvances[line.typedCount] = advance;
    ++line.typedCount;
    play.wordX += advance;

    if (program.options.fingerSpellOn == option::on) placeHand(program, glyph);

    line.typedWord += letter ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : c;
    if (line.typedWord.size() == 1) line.firstTypedLetter = glyph;
    return true;
}

void eraseLastCharacter(Program& program) {
    PlayState& play = program.play;
    SpellingState& line = program.spelling;
    if (line.typedWord.empty()) return;

    // Hands come off only while every character has its own: past the 15th,
    // letters go without taking a hand with them.
    if (program.options.fingerSpellOn == option::on && line.signX != 320 && line.typedCount == line.signCount) {
        --line.signCount;
        if (line.signX == 0) {
            line.signX = kLastHandX;
            line.signY -= kHandHeight;
        } else {
            line.signX -= kHandWidth;
        }
        if (!line.panelShown)
            program.screen.fillBox(at(line.signX, line.signY),
                                   at(line.signX + kHandWidth, line.signY + kHandHeight), 0);
    }

    --line.typedCount;
    int width = play.typedAdvances[line.typedCount];
    play.wordX -= width;
    line.typedWord.pop_back();
    if (line.typedWord.empty()) {
        play.wordX = 0;
        width = 100;
    }

    // A personal word written by hand wider than the screen was drawn past its
    // right edge: a character wholly beyond it leaves nothing to erase.
    if (play.wordX > 319) return;
    // Exclusive-or of the place with a copy of itself leaves it black.
    Screen& screen = program.screen;
    ImageBuffer& copy = program.imageBuffers[0];
    screen.saveBlock(at(play.wordX, kTypingLineY), at(std::min(play.wordX + width, 319), 199), copy);
    screen.putBlock(at(play.wordX, kTypingLineY), copy, PutMode::xorMode);
}

void redrawTypedWord(Program& program) {
    PlayState& play = program.play;
    drawString(program.screen, "s4");
    play.wordX = 0;
    play.wordY = kTypingLineY;
    drawWordFromLeft(canvasOf(program));
    program.spelling.typedCount = static_cast<int>(play.currentWord.size());
}

}  // namespace tolimbo
