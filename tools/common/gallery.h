#pragma once
// The gallery: PNGs of what the child sees, for review, with an index.html
// contact sheet.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/video.h"
#include "platform/clock.h"
#include "state/personal_words.h"

namespace tolimbo {

// Writes into dir, which must exist: glyphs.png (the glyph sheet), the level-1
// letter screens of each case mode (letter-upper-a.png, letter-both-a.png,
// letter-lower-a.png, ...), the level-5 screen of every list word and x word once
// its picture has finished, named by letter, word number and word with blanks
// as '_' (a01-apple.png, i02-ice_cream.png), and index.html captioning each
// picture. The pictures that read the personal entries draw `family`, and each
// personal word (an entry with an initial) has its level-5 screen too, named by
// entry number and meaning (personal-04-mom.png, personal-13-friend.png). The
// figure builder's parts and poses get sheets of their own (figures-*.png).
// Returns the names of the files it could not write; a fatal error while
// drawing ends it with ProgramExit.
// The word screens are drawn at the time of day `clock` (the clock's face).
std::vector<std::string> writeGallery(const std::string& dir, const PersonalEntries& family,
                                      TimeOfDay clock = {10, 0, 0, 0});

// A time of day written HH:MM:SS (00:00:00 to 23:59:59); nothing for any other text.
std::optional<TimeOfDay> parseTimeOfDay(std::string_view text);

// The entries of a personal-words file (personal.kbx format) at `path`, read as
// the program reads its own; ends with ProgramExit when it is missing or short.
PersonalEntries readPersonalFile(const std::string& path);

// The level-1 screen of letter 0-25 in case mode 0-2, as a run shows it (for
// the software centre's screenshots).
VideoMemory letterScreen(int caseMode, int letter);
// The level-5 screen of word `number` (from 1) of letter 0-25 once its picture
// has finished, with no personal entries.
VideoMemory wordScreen(int letter, int number);

}  // namespace tolimbo
