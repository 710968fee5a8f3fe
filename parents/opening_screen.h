#pragma once
// The welcome screen of every run.

#include <vector>

#include "parents/damaged_files.h"

namespace tolimbo {

struct Program;

// Shows the welcome text screen and waits for a key, or a click when a mouse
// is present; the key or click is used for nothing else. A data file replaced
// at start-up is told in yellow on rows 16-21, in place of the notes there.
void showOpeningScreen(Program& program, const std::vector<ReplacedFile>& replaced = {});

}  // namespace tolimbo
