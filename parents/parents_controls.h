#pragma once
// The parents' controls: options and personal words at start-up, the Alt
// commands, the status screen, the help pages and the child's menu.

namespace tolimbo {

struct Program;

// Result codes left in program.play.request.
namespace parents_result {
constexpr int resume = 0;      // nothing was shown: the play screen is intact
constexpr int end = 16;        // end the program (options not written, except by the menu's Quit)
constexpr int endSaved = 18;   // end the program; the options have been written
}  // namespace parents_result

// mode 1 at start-up (request 2), mode 2 from play with request holding the
// key that brought play here (27 Escape, or an extended key's scan code).
// Leaves the result in program.play.request: 0 resume, 16 end, 18 end after
// saving, anything else greet again.
void runParentsControls(Program& program, int mode);

}  // namespace tolimbo
