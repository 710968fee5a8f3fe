#pragma once
// Start-up's care of the two data files: one that is there but holds too
// little to be read (empty, cut short by a power cut or trimmed by an editor)
// would end every start with "Input past end of file". It is kept aside under
// a new name and the shipped default takes its place, and the opening screen
// says so. A missing or unreadable file is left for loading to report.
#include <string>
#include <vector>

#include "platform/files.h"

namespace tolimbo {

struct ReplacedFile {
    std::string file;    // the name it had ("NUMBLEVL.kbx")
    std::string keptAs;  // where the damaged file is now ("NUMBLEVL.kbx.damaged")
};

// Checks both files and replaces the damaged ones; what was replaced, in order.
std::vector<ReplacedFile> replaceDamagedDataFiles(Files& files);

// The parent's notice for one replaced file, as a paragraph.
std::string replacedFileNotice(const ReplacedFile& replaced);

}  // namespace tolimbo
