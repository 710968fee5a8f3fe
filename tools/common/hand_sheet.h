#pragma once
// A contact sheet of the finger-spelling hands: the 26 large and the 26 small
// hands in the screen's palette 1, each labelled with its letter.
#include <optional>
#include <string>
#include <vector>

#include "media/pcx.h"

namespace tolimbo {

// large and small hold the images for A-Z (a missing one is an empty cell).
// scale enlarges every pixel to scale x scale. False when the file cannot be written.
bool writeHandSheet(const std::string& path, const std::vector<std::optional<PcxImage>>& large,
                    const std::vector<std::optional<PcxImage>>& small, int scale);

// The 26 hands of a library file, members letter + "." + extension, read
// through the program's own library and PCX readers.
std::vector<std::optional<PcxImage>> readHandLibrary(const std::string& path, const char* extension);

// The sheet of the hands as built (FSIGNLRG.GXL and FSIGNSML.GXL in the
// build's data directory).
bool writeBuiltHandSheet(const std::string& path, int scale);

}  // namespace tolimbo
