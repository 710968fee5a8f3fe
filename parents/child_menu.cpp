/*
 * Draws the child's level menu on the graphics screen and runs its input loop. Rows 1-6 are levels
 * and row 7 is Quit. An arrow is drawn once at the current level, saved into imageBuffers[0] and
 * then moved by xor-putting that block. menuInput is a pure step from the current row and one
 * event to the next row and an optional result. runChildMenu feeds it events from waitInput and
 * hitTest, writes the chosen row into options.level and returns the result.
 */
#include "parents/child_menu.h"

#include "media/draw_string.h"
#include "parents/alt_commands.h"
#include "state/click_zones.h"
#include "state/mouse.h"
#include "state/graphics_screen.h"
#include "state/input_polling.h"
#include "state/program.h"

namespace tolimbo {

namespace {

// Index 0 is empty so that each row's index equals its level number.
constexpr const char* kRows[8] = {"", "Letters", "1 Word per Letter", "3 Words", "5 Words", "All Words", "Spelling",
                                  "Quit"};
constexpr int kQuitRow = 7;

// Row 1 gives y 25 and row 7 gives y 121; the arrow spans y - 3 to y + 9, inside that row's box.
int arrowY(int row) { return row * 16 + 9; }

// A little car beside a menu row: body in colour k, wheels in the next colour.
void drawCar(Screen& s, int k) {
    drawString(s, "c=", k);
    drawString(s, "bm+6,20;u3;m+1,-1;r4;m+4,-3;nd3;m+2,-1;r3;nd4;r3;m+1,4;nl9;r6;m+1,1;d3;l25;be1;p=,=", k, k);
    // The wheel colour cycles through 1-3: k = 1 gives 2, k = 2 gives 3, k = 3 gives 1.
    int wheel = k % 3 + 1;
    s.drawEllipse(step(4, 1), 2, wheel);
    drawString(s, "p=,=", wheel, wheel);
    s.drawEllipse(step(16, 0), 2, wheel);
    drawString(s, "p=,=", wheel, wheel);
}

// The small pictures beside the first rows, drawn in the notation like every picture.
void drawRowPictures(Screen& s) {
    s.moveCursor(4, 12);
    s.printText("A B C", Ending::none);
    drawString(s, "bm72,28");
    drawCar(s, 1);
    drawString(s, "bm72,44");
    drawCar(s, 2);
    drawString(s, "bm118,60");
    s.drawEllipse(step(0, 0), 6, 2);
    drawString(s, "p2,2");
    drawString(s, "bm136,56");
    drawString(s, "c1;r8;d6;l8;u6;bf1;p1,1;bh1");
    s.moveCursor(14, 12);
    s.printText("Boy_", Ending::none);
}

void drawMenu(Program& program) {
    Screen& s = program.screen;
    s.moveCursor(2, 6);
    drawString(s, "c15");
    s.printText("Tolimbo ", Ending::none);
    // Eight boxes, 16 pixels tall, from y 4 to y 132. Box index (y - 4) / 16 runs 0 (title) to 7
    // (Quit). Each click zone sits one pixel inside its box's top and bottom lines.
    for (int y = 4; y <= 116; y += 16) {
        s.drawBox(at(0, y), at(319, y + 16), 15);
        addDigitZone(program.zones, (y - 4) / 16, 0, 319, y + 1, y + 14);
    }
    int p = arrowY(program.options.level);
    drawString(s, "c4;bm12,=", p);
    drawString(s, "d6;r40;d3;m+6,-6;m-6,-6;d3;l40;bf2;p4,4");
    // Saved right after drawing and before any label is printed, so the block holds the arrow on
    // black and nothing else.
    s.saveBlock(at(12, p - 3), at(58, p + 9), program.imageBuffers[0]);
    drawString(s, "c15");
    for (int k = 1; k <= 7; ++k) {
        s.moveCursor(2 * k + 2, 21);
        s.printText(kRows[k], Ending::none);
    }
    drawRowPictures(s);
    s.moveCursor(21, 2);
    s.printText("Press Space bar.", Ending::newline);
    s.moveCursor(22, 2);
    s.printText("Press Enter to Select.", Ending::none);
    s.moveCursor(23, 2);
    s.printText("Press ALT H for Parents Help.", Ending::none);
}

// The saved arrow holds only the arrow on black: xor takes it away and puts it back.
void moveArrow(Program& program, int newRow) {
    Screen& s = program.screen;
    const ImageBuffer& arrow = program.imageBuffers[0];
    // This erases the arrow at the old row. It must run before level changes, because arrowY reads
    // the old level.
    s.putBlock(at(12, arrowY(program.options.level) - 3), arrow, PutMode::xorMode);
    program.options.level = newRow;
    s.putBlock(at(12, arrowY(newRow) - 3), arrow, PutMode::xorMode);
}

}  // namespace

MenuStep menuInput(int row, int kind, int code, int clickedZone) {
    // By default the row stays the same and the menu is not done.
    MenuStep next{row, false, menu_result::levelChosen};
    auto done = [&](int result) {
        next.done = true;
        next.result = result;
        return next;
    };
    if (kind == 3 || kind == 4) {
        // A miss (-1) gives a negative stripe and falls through unchosen, as does the title stripe
        // 0.
        int stripe = clickedZone - '0';
        if (stripe >= 1 && stripe <= 6) {
            next.row = stripe;
            return done(menu_result::levelChosen);
        }
        if (stripe == kQuitRow) return done(menu_result::quit);
        return next;  // the title stripe or no stripe at all
    }
    bool extended = kind == 2;
    // Space or Down wraps from 7 to 1, and Up wraps from 1 to 7.
    if ((extended && code == scan::down) || (!extended && code == ' ')) next.row = row == kQuitRow ? 1 : row + 1;
    else if (extended && code == scan::up) next.row = row == 1 ? kQuitRow : row - 1;
    else if (!extended && code == 13) return done(menu_result::levelChosen);
    else if (extended && code == scan::altH) return done(menu_result::help);
    else if (extended && (code == scan::altQ || code == scan::altE)) return done(menu_result::quit);
    return next;
}

int runChildMenu(Program& program) {
    enterGraphicsScreen(program);
    drawMenu(program);
    const int mouseFlag = program.options.mouseFlag;
    if (mouseFlag == option::mousePresent) showMousePointer(program.platform.mouse);
    MenuStep step{program.options.level, false, menu_result::levelChosen};
    while (!step.done) {
        InputEvent event;
        waitInput(program.platform, mouseFlag, event);
        // Only mouse events (kinds 3 and 4) carry coordinates to hit-test; for any other event the
        // zone is -1.
        int zone = event.kind == 3 || event.kind == 4 ? hitTest(program.zones, event.x, event.y) : -1;
        step = menuInput(program.options.level, event.kind, event.code, zone);
        // A click that ends the menu sets the level directly, since the menu is left at once. Key
        // moves redraw the arrow.
        if (step.row != program.options.level) {
            if (step.done)
                program.options.level = step.row;  // a click chooses at once; the arrow stays
            else
                moveArrow(program, step.row);
        }
    }
    if (mouseFlag == option::mousePresent) hideMousePointer(program.platform.mouse);
    // The chosen row stays in options.level for the caller.
    return step.result;
}

}  // namespace tolimbo
