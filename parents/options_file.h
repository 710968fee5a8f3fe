#pragma once
// NUMBLEVL.kbx: the seven options on one line of zoned numbers.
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

// Reads the seven numbers (separated by blanks, commas or line ends) into the
// record and restarts the word rotation. Ends the program with "File not found"
// or "Input past end of file" when the file is missing or short.
void loadOptions(Files& files, Options& options);

// Rewrites the file from the record (temporary file renamed over the old one);
// ends the program with "Disk full" when it cannot be written.
void saveOptions(Files& files, const Options& options);

}  // namespace tolimbo
