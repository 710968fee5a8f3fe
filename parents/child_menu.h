#pragma once
// The child's menu: a graphics screen of six levels and "Quit" on framed
// stripes, chosen with the arrow keys, Space and Enter, or a click.

namespace tolimbo {

struct Program;

namespace menu_result {
constexpr int levelChosen = 0;
constexpr int help = 1;
constexpr int quit = 2;
}  // namespace menu_result

// What one input does to the menu: the arrow's new row (1-7), and whether the
// menu is done with which result. kind and code as an input event has them;
// clickedZone is the zone code under a click (-1 none).
struct MenuStep {
    int row = 1;
    bool done = false;
    int result = menu_result::levelChosen;
};
MenuStep menuInput(int row, int kind, int code, int clickedZone);

// Draws the menu and lets the child choose. Leaves the arrow's row in
// options.level (7 on "Quit") and returns the menu result.
int runChildMenu(Program& program);

}  // namespace tolimbo
