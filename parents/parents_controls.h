#pragma once
// The parents' controls: options and personal words at start-up, the Alt
// commands, the status screen, the help pages and the child's menu.

namespace tolimbo {

struct Program;

// mode 1 at start-up (request 2), mode 2 from play with request holding the
// key that brought play here (27 Escape, or an extended key's scan code).
// Leaves the result in program.play.request: 0 resume, 16 end, 18 end after
// saving, anything else greet again.
void runParentsControls(Program& program, int mode);

}  // namespace tolimbo
