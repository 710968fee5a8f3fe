#pragma once
// Drawings that several word pictures share: each is written once here and
// placed by its callers.
#include <string_view>

#include "media/screen.h"

namespace tolimbo {

// The open box (a cube without its top face) drawn from the pen at the bottom
// left corner of its front; it covers 106 x 55 pixels up and to the right.
void drawOpenBox(Screen& screen);

// Cutlery standing upright with its bottom centre at (x, y), filled with colour 3.
void drawFork(Screen& screen, int x, int y);   // 25 wide, 118 high
void drawSpoon(Screen& screen, int x, int y);  // 28 wide, 106 high
void drawKnife(Screen& screen, int x, int y);  // 20 wide, 150 high

// A coin: its value printed at text cell (row, column) and a circle around it,
// centred 4 above and dx right of the point (8 x column, 8 x row).
void drawCoin(Screen& screen, int row, int column, std::string_view value, float radius, int dx);

// The table in perspective, its top surface in colour 1.
void drawTable(Screen& screen);

}  // namespace tolimbo
