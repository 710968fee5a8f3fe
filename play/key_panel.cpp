#include "play/key_panel.h"

#include <string_view>

namespace tolimbo {

namespace {

struct KeyButton {
    std::string_view label;
    int code;  // the key a click stands for (2, 3, 4: the songs)
    int row;
    int column;
    bool levelSix;  // shown at level 6 instead of levels 1-5 ("MENU" always)
    bool always;
};

constexpr KeyButton kButtons[] = {
    {"MENU", 27, 16, 30, false, true},
    {"ABC", 2, 16, 37, false, false},
    {"abc", 3, 18, 30, false, false},
    {"123", 4, 18, 37, false, false},
    {"ENTER", 13, 16, 36, true, false},
    {"<---", 8, 18, 30, true, false},
    {"SPACE", 32, 18, 36, true, false},
};

}  // namespace

void drawKeyPanel(Program& program, int level) {
    Screen& screen = program.screen;
    for (const KeyButton& b : kButtons) {
        if (!b.always && b.levelSix != (level == option::spellingLevel)) continue;
        screen.moveCursor(b.row, b.column);
        // The zone starts 3 pixels left of and 2 above the label's first cell.
        int x1 = 8 * b.column - 11;
        int y1 = 8 * b.row - 10;
        addKeyZone(program.zones, b.code, x1, x1 + 36, y1, y1 + 10);
        screen.printText(b.label, Ending::none);  // text on the graphics screen is colour 3
    }
}

}  // namespace tolimbo
