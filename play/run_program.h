#pragma once
// The run of the program: start-up, greeting, play, and the end.
#include "platform/platform.h"
#include "state/program.h"

namespace tolimbo {

// Runs the program on the host until it ends, which it does by throwing
// ProgramExit (code 0 after "GOOD-BYE", non-zero with a fatal message).
[[noreturn]] void runProgram(Platform& platform);
[[noreturn]] void runProgram(Program& program);

// Start-up in its fixed order, up to and including the parents' controls in mode 1.
void startUp(Program& program);

// After every return from the parents' controls: resume as it was (request 0),
// or a fresh screen with "HELLO" (request 2) or "GO" and the child's name; or the end.
void greet(Program& program);

// "GOOD-BYE" and the child's name for four seconds, then the end. The options
// file is not written here.
[[noreturn]] void sayGoodbye(Program& program);

}  // namespace tolimbo
