// tolimbo-pace: how long a child waits for each step of play in the window,
// in the pace model's seconds (see tools/common/pace_steps.h).
#include <iostream>

#include "media/fatal.h"
#include "tools/common/pace_steps.h"

int main(int argc, char** argv) {
    if (argc != 1) {
        std::cerr << "usage: " << argv[0] << "\n";
        return 2;
    }
    try {
        std::cout << tolimbo::formatPaceSteps(tolimbo::measurePaceSteps());
        return 0;
    } catch (const tolimbo::ProgramExit& exit) {
        std::cerr << "tolimbo-pace: " << exit.message << (exit.file.empty() ? "" : ": " + exit.file) << "\n";
        return 1;
    }
}
