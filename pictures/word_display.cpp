/*
 * Lays out and draws words and single letters as glyphs, keeping the pen x, per-letter advances
 * and the highlighted letter in PictureState. glyphIndexOf maps a character to a glyph,
 * CaseTracker decides whether each glyph is lower case, and advanceOf reads its width from the
 * canvas width tables. textWidth sums those widths to centre a word, and drawWord then draws it
 * glyph by glyph, registering a letter zone for each. showLetterScreen draws one letter in each
 * case that caseMode allows and copies it round the screen with XOR block puts.
 */
#include "pictures/word_display.h"

#include "media/draw_string.h"
#include "media/glyphs.h"
#include "media/sign_hands.h"

namespace tolimbo {

namespace {

// How one character of a word is drawn.
struct CharLook {
    // -1 marks a character with no glyph; such characters are skipped and take no width.
    int glyph = -1;
    bool lower = false;
};

// Letters take their own case in mixed case; the space and the punctuation
// take the case of the letter before them.
class CaseTracker {
public:
    explicit CaseTracker(bool mixed) : mixed_(mixed) {}
    // With mixed on, "a-B" gives a lower-case a, a lower-case hyphen (it follows the a), then a
    // capital B.
    CharLook look(char c) {
        CharLook result{glyphIndexOf(c), false};
        // Characters without a glyph leave the tracked case unchanged.
        if (result.glyph < 0) return result;
        if (c >= 'a' && c <= 'z') {
            lowerBefore_ = true;
        } else if (c >= 'A' && c <= 'Z') {
            lowerBefore_ = false;
        }
        result.lower = mixed_ && lowerBefore_;
        return result;
    }

private:
    bool mixed_;
    // Starts false, so a leading space or punctuation mark takes the capital form.
    bool lowerBefore_ = false;
};

int advanceOf(const Canvas canvas, CharLook look) {
    // glyph must be 0 or more; every caller checks this before asking for the width.
    const auto& widths = look.lower ? canvas.lowerWidths : canvas.upperWidths;
    return widths[static_cast<std::size_t>(look.glyph)];
}

// Uses the same CaseTracker rules as drawWord, so the measured width matches the drawn one.
int textWidth(const Canvas canvas, std::string_view text, bool mixed) {
    CaseTracker cases(mixed);
    int total = 0;
    for (char c : text) {
        const CharLook look = cases.look(c);
        if (look.glyph >= 0) total += advanceOf(canvas, look);
    }
    return total;
}

}  // namespace

int glyphIndexOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a';
    switch (c) {
    case ' ': return 26;
    case '-': return 27;
    case '\'': return 28;
    case '.': return 29;
    default: return -1;
    }
}

int drawLetter(Canvas canvas) {
    PictureState& play = canvas.state;
    // upperKey 1 forces a capital even when caseMode allows lower case.
    const bool upper = canvas.caseMode == option::upperCaseOnly || play.upperKey == 1;
    const CharLook look{play.letterIndex, !upper};
    drawGlyph(canvas.screen, look.glyph, play.glyphSize, upper ? play.upperColour : play.lowerColour, upper ? 0 : 1);
    drawString(canvas.screen, "c=", play.drawColour);
    return advanceOf(canvas, look);
}

void drawWord(Canvas canvas, std::string_view text, int y, bool centred, int upperColour, int lowerColour,
              int restoreColour) {
    PictureState& play = canvas.state;
    Screen& screen = canvas.screen;
    // Mixed case is a property of this call only: caseMode itself never changes.
    bool mixed = canvas.caseMode != option::upperCaseOnly;
    if (centred) {
        // Centres on x 159: a word 100 wide starts at 109.
        play.wordX = 159 - textWidth(canvas, text, mixed) / 2;
        if (play.wordX < 0 && !mixed) {
            // Too wide in capitals: lower-case letters are narrower.
            mixed = true;
            play.wordX = 159 - textWidth(canvas, text, mixed) / 2;
        }
        // Still too wide even in mixed case: nothing is drawn and wordX is left negative.
        if (play.wordX < 0) return;
    }

    CaseTracker cases(mixed);
    std::size_t drawn = 0;
    for (char c : text) {
        // The pen moves before each character, including ones that are then skipped.
        drawString(screen, "bm=,=", play.wordX, y);
        const CharLook look = cases.look(c);
        if (look.glyph < 0) continue;  // no glyph: no gap either
        const int advance = advanceOf(canvas, look);
        // The ink width is the advance less 7 for lower case or 8 for capitals; it bounds the zone
        // and the underline.
        const int ink = advance - (look.lower ? 7 : 8);
        // The zone is widened by 3 and 4 pixels except within 5 of the left or top edge.
        const int mx = play.wordX > 5 ? 3 : 0;
        const int my = y > 5 ? 4 : 0;
        addLetterZone(canvas.zones, look.glyph, play.wordX - mx, play.wordX + ink + mx + 3, y - my, y + 40 + my);
        drawGlyph(screen, look.glyph, 16, look.lower ? lowerColour : upperColour, look.lower ? 1 : 0);
        if (look.glyph == play.highlightLetter) screen.drawLine(at(play.wordX, y + 35), at(play.wordX + ink, y + 35), 3);
        // Only as many advances as typedAdvances holds are recorded, although every glyph is still
        // drawn.
        if (drawn < std::size(play.typedAdvances)) play.typedAdvances[drawn] = advance;
        ++drawn;
        play.wordX += advance;
    }
    drawString(screen, "c=", restoreColour);
}

void drawWordCentred(Canvas canvas) {
    PictureState& play = canvas.state;
    drawWord(canvas, play.currentWord, play.wordY, true, play.upperColour, play.lowerColour, play.drawColour);
}

void drawWordFromLeft(Canvas canvas) {
    PictureState& play = canvas.state;
    drawWord(canvas, play.currentWord, play.wordY, false, play.upperColour, play.lowerColour, play.drawColour);
}

void showLetterScreen(Canvas canvas, int letter, int fingerSpellOn) {
    PictureState& play = canvas.state;
    Screen& screen = canvas.screen;
    const int caseMode = canvas.caseMode;
    // With finger spelling on the middle cells are the hand's, even when no
    // hand can be shown.
    const bool handShown = fingerSpellOn == option::on;
    ImageBuffer& copy = canvas.imageBuffers[0];
    // drawLetter reads letterIndex and upperKey, so both are set before each drawLetter call.
    play.letterIndex = letter;

    if (caseMode == option::upperCaseOnly || caseMode == option::bothCases) {
        drawString(screen, "bm10,0");
        play.upperKey = 1;
        drawLetter(canvas);
        // The capital is saved once and then stamped into the corners and, when there is no hand,
        // the middle, using XOR.
        screen.saveBlock(at(10, 0), at(48, 32), copy);
        if (!handShown) screen.putBlock(at(140, 69), copy, PutMode::xorMode);
        screen.putBlock(at(280, 139), copy, PutMode::xorMode);
        screen.putBlock(at(280, 0), copy, PutMode::xorMode);
        screen.putBlock(at(10, 139), copy, PutMode::xorMode);
        play.upperKey = 0;
    }
    if (caseMode == option::bothCases || caseMode == option::lowerCaseOnly) {
        // Lower case whatever case of key the spelling level saw last.
        play.upperKey = 0;
        drawString(screen, "bm140,0");
        drawLetter(canvas);
        screen.saveBlock(at(140, 0), at(172, 48), copy);
        screen.putBlock(at(10, 69), copy, PutMode::xorMode);
        screen.putBlock(at(280, 69), copy, PutMode::xorMode);
        if (!handShown) screen.putBlock(at(140, 139), copy, PutMode::xorMode);
    }
    // The hand is drawn last, over the middle cells that the letter copies left empty.
    if (handShown)
        showSignHand(screen, screen.platform().files, play.signHandsBroken, letter, kLargeHandX, kLargeHandY, 1);
}

}  // namespace tolimbo
