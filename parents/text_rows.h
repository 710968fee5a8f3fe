#pragma once
// The parents' screens are tables of texts at given rows and columns in given colours.
#include <string_view>

#include "media/screen.h"

namespace tolimbo {

inline void printAt(Screen& screen, int row, int column, int foreground, int background, std::string_view text,
                    Ending ending = Ending::newline) {
    screen.moveCursor(row, column);
    screen.setTextColours(foreground, background);
    screen.printText(text, ending);
}

// The text screen, 80 columns, cleared in the given colours.
inline void openTextScreen(Screen& screen, int foreground, int background) {
    screen.selectScreen(ScreenKind::text);
    screen.setTextWidth(80);
    screen.setTextColours(foreground, background);
    screen.clearScreen();
}

}  // namespace tolimbo
