#pragma once
// Where the program keeps its files: a per-user folder seeded from the shipped
// defaults, which are never changed themselves.
#include <optional>
#include <string>
#include <vector>

namespace tolimbo {

// $XDG_DATA_HOME/tolimbo, else $HOME/.local/share/tolimbo; empty when neither
// is set. A relative XDG_DATA_HOME is ignored, as the base directory rules ask.
std::string userDataDirectory(const char* xdgDataHome, const char* home);

// Where the shipped files may be, most likely first: beside an installed
// program (bin/../share/tolimbo), in a build folder (its data/, where the build
// gathers them), and the folder the program was installed for.
std::vector<std::string> shippedDataCandidates(const std::string& programDirectory,
                                               const std::string& installedDataDirectory);

// The first candidate that holds the options file.
std::optional<std::string> findShippedData(const std::vector<std::string>& candidates);

// Copies into `target` (made when missing) each shipped file it lacks, names
// compared without regard to case. The parent's settings (*.kbx) are never
// replaced; other shipped files (the hand libraries) are brought up to date
// when they differ, so an upgrade reaches them. Returns what went wrong, one
// line each.
std::vector<std::string> seedDataDirectory(const std::string& shipped, const std::string& target);

}  // namespace tolimbo
