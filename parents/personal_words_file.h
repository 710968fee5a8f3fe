#pragma once
// personal.kbx: the 25 personal entries, one per line.
#include <optional>
#include <string>
#include <string_view>

#include "state/personal_words.h"
#include "platform/files.h"

namespace tolimbo {

// The upper-cased first character of each of entries 1-22, a blank where the
// entry is empty or holds no word (entries 11, 12, 14 and 19).
std::string personalInitials(const PersonalEntries& entries);

// Entry n (1-25) of the record.
std::string& personalEntry(PersonalEntries& entries, int n);
const std::string& personalEntry(const PersonalEntries& entries, int n);

// The entries a file's text holds: 25 lines, leading blanks skipped, a leading
// byte order mark skipped; nothing when it has fewer lines.
std::optional<PersonalEntries> parsePersonalWords(std::string_view text);

// The file's name as it is on disk (whatever its case), or personal.kbx.
std::string personalWordsFileName(Files& files);

// Reads the 25 lines and rebuilds personalInitials. Ends the program with the
// reason the file could not be read or "Input past end of file".
void loadPersonalWords(Files& files, PersonalEntries& entries);

// Rewrites the file, each entry followed by CR LF (temporary file renamed over
// the old one); ends the program naming the condition when it cannot be written.
void savePersonalWords(Files& files, const PersonalEntries& entries);

}  // namespace tolimbo
