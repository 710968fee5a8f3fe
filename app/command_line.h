#pragma once
// What a person may ask of `tolimbo` on its command line.
#include <string>
#include <vector>

namespace tolimbo {

struct CommandLine {
    bool help = false;
    bool version = false;
    bool window = false;  // a window instead of full screen
    int display = -1;     // the monitor to use; -1: the first
    std::string dataDir;  // the folder of the program's files; empty: the per-user folder
    std::string error;    // what was wrong with the arguments; empty when nothing
};

// The arguments after the program's name.
CommandLine parseCommandLine(const std::vector<std::string>& args);

std::string usageText();

}  // namespace tolimbo
