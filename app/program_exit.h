#pragma once
// The entry point's side of ProgramExit: the end of play and fatal errors
// unwind to here.
#include <functional>

#include "platform/platform.h"

namespace tolimbo {

// Runs the program and returns its exit code. A fatal error is shown to the
// person on the text screen for a few seconds and written to stderr with the
// file concerned.
int runToExit(Platform& platform, const std::function<void(Platform&)>& program);

}  // namespace tolimbo
