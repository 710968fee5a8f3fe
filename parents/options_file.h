#pragma once
// NUMBLEVL.kbx: the seven options on one line of zoned numbers.
#include <optional>
#include <string>
#include <string_view>

#include "state/options.h"
#include "platform/files.h"

namespace tolimbo {

// The values shipped in data/NUMBLEVL.kbx; a hand-edited field outside its
// range is put back to its value here.
Options shippedOptions();

// The file's one line: each number as " 3 " (sign blank, digits, blank), the
// first six padded with blanks to the next 14-column zone, CR LF at the end.
std::string optionsLine(const Options& options);

// The record a file's text holds (separated by blanks, commas or line ends, a
// leading byte order mark skipped); nothing when it holds fewer than seven
// numbers. The run values are left at their defaults.
std::optional<Options> parseOptions(std::string_view text);

// The file's name as it is on disk (whatever its case), or as the program
// writes it when there is none.
std::string optionsFileName(Files& files);

// Reads the seven numbers into the record and restarts the word rotation.
// Ends the program with the reason the file could not be read ("File not
// found", "Permission denied") or "Input past end of file" when it is short.
void loadOptions(Files& files, Options& options);

// Rewrites the file from the record (temporary file renamed over the old one);
// ends the program naming the condition ("Disk full") when it cannot be written.
void saveOptions(Files& files, const Options& options);

}  // namespace tolimbo
