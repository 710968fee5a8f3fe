/*
 * Draws the figure builder's sheets for the gallery. Each drawing function places figures at fixed
 * pixel positions and names them with label on a text row below. Figures read the colours and
 * styles in the canvas's shared figure state, so each setting is made before the figure it is
 * meant for and stays for the figures after it. The kSheets table pairs each sheet's file name and
 * caption with its drawing function, and figureSheets hands it out as a span.
 */
#include "tools/common/figure_sheet.h"

#include <string>

#include "media/draw_string.h"
#include "pictures/figures.h"

namespace tolimbo {

namespace {

// A small label centred under x on text row `row`.
void label(Screen& s, int x, int row, const std::string& text) {
    // Text columns are 8 pixels wide and numbered from 1, and half the label is 4 pixels a
    // character. For x 80 and "bunch": (80 - 20) / 8 + 1 = 8.
    int column = (x - 4 * static_cast<int>(text.size())) / 8 + 1;
    if (column < 1) column = 1;
    s.moveCursor(row, column);
    s.printText(text, Ending::none);
}

void frontFigures(Canvas c) {
    Screen& s = c.screen;
    FigureColours& f = c.state.figure;
    // This style is still set for the girl below it and for the boy.
    f.hairStyle = 1;
    drawGirl(c, 28, 170);
    label(s, 28, 23, "curls");
    f.hairStyle = 2;
    drawGirl(c, 80, 170);
    label(s, 80, 23, "bunch");
    drawBoy(c, 130, 170);
    label(s, 130, 23, "boy");
    // The woman and the man get shirt and legwear colours swapped.
    f.shirtColour = 2;
    f.legwearColour = 1;
    drawWoman(c, 192, 135);
    label(s, 192, 23, "woman");
    f.shirtColour = 1;
    f.legwearColour = 2;
    drawMan(c, 270, 135);
    label(s, 270, 23, "man");
}

void armPoses(Canvas c) {
    Screen& s = c.screen;
    const struct {
        int x;
        void (*body)(Canvas);
        const char* name;
    } poses[] = {{50, drawBodyArmsOut, "out"}, {160, drawBodyArmsUp, "up"}, {270, drawBodyYoyoArm, "yo-yo"}};
    for (const auto& p : poses) {
        // Moves the pen to (x,170); the head and body are drawn from there.
        drawString(s, "bm=,=", p.x, 170);
        drawGirlHead(c);
        p.body(c);
        label(s, p.x, 23, p.name);
    }
}

void sidePoses(Canvas c) {
    Screen& s = c.screen;
    const struct {
        int x;
        void (*pose)(Canvas);
        const char* name;
        int cap;
    } poses[] = {{22, sidePoseWalkA, "walkA", 2}, {67, sidePoseWalkB, "walkB", 2}, {112, sidePosePushA, "pushA", 2},
                 {157, sidePosePushB, "pushB", 2}, {202, sidePoseKick, "kick", 2},  {247, sidePoseRun, "run", 0},
                 {292, sidePoseStand, "stand", 2}};
    for (const auto& p : poses) {
        // Each pose sets its own cap colour: 0 for run, 2 for the others, as the summary label
        // says.
        c.state.figure.capColour = p.cap;
        drawString(s, "bm=,=", p.x, 150);
        p.pose(c);
        label(s, p.x, 17, p.name);
    }
    label(s, 159, 21, "cap 2 / run: cap 0");
}

// The table's order is the order the gallery shows the sheets in.
constexpr FigureSheet kSheets[] = {
    {"figures-front.png", "figures: girl (curls, bunches), boy, woman, man", frontFigures},
    {"figures-arms.png", "figures: arms out, arms up, yo-yo arm", armPoses},
    {"figures-side.png", "figures: side-view poses", sidePoses},
};

}  // namespace

std::span<const FigureSheet> figureSheets() { return kSheets; }

}  // namespace tolimbo
