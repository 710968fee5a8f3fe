#pragma once
// The gallery: PNGs of what the child sees, for review, with an index.html
// contact sheet.
#include <string>
#include <vector>

namespace tolimbo {

// Writes into dir, which must exist: glyphs.png (the glyph sheet), the level-1
// letter screens of each case mode (letter-upper-a.png, letter-both-a.png,
// letter-lower-a.png, ...), the level-5 screen of every list word and x word once
// its picture has finished, named by letter, word number and word with blanks
// as '_' (a01-apple.png, i02-ice_cream.png), and index.html captioning each
// picture. Returns the names of the files it could not write; a fatal error
// while drawing ends it with ProgramExit.
std::vector<std::string> writeGallery(const std::string& dir);

}  // namespace tolimbo
