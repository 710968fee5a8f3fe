#pragma once
// The welcome screen of every run.

namespace tolimbo {

struct Program;

// Shows the welcome text screen and waits for a key, or a click when a mouse
// is present; the key or click is used for nothing else.
void showOpeningScreen(Program& program);

}  // namespace tolimbo
