#pragma once
// How long a child waits for each step of play in the window: the program runs
// on the headless host with the window's drawing pace (platform/drawing_pace.h)
// and the PC's ticking clock replayed on virtual time, so the figures are the
// pace model's, whatever machine runs the tool. A step runs from the key (or
// click) to the moment the program waits for the next one.
#include <string>
#include <vector>

namespace tolimbo {

// Seconds of work of each kind under the pace model (before the burst that
// may run ahead after a rest).
struct PaceWork {
    double plotted = 0;
    double copied = 0;
    double painted = 0;
};

struct PaceStep {
    std::string group;  // "level 1", "level 6", "picture", ...
    std::string name;
    double seconds = 0;  // from the key to the next wait for input
    PaceWork work;
};

// The steps: the letters at level 1, a word at level 5, the typed letters,
// Backspace and the panel at level 6 (list and personal words), then the word
// and the picture of every entry of the picture table.
std::vector<PaceStep> measurePaceSteps();

// One line a step, aligned, with a header.
std::string formatPaceSteps(const std::vector<PaceStep>& steps);

}  // namespace tolimbo
