#pragma once
// A contact sheet of the finger-spelling hands: the 26 large and the 26 small
// hands in the screen's palette 1, each labelled with its letter.
#include <string>
#include <vector>

#include "media/pcx.h"

namespace tolimbo {

// large and small hold the images for A-Z (a missing one is an empty cell).
// scale enlarges every pixel to scale x scale. False when the file cannot be written.
bool writeHandSheet(const std::string& path, const std::vector<std::optional<PcxImage>>& large,
                    const std::vector<std::optional<PcxImage>>& small, int scale);

// The hands of the two libraries (FSIGNLRG.GXL and FSIGNSML.GXL) in dir, read
// through the program's own library and PCX readers.
std::vector<std::optional<PcxImage>> readHandLibrary(const std::string& path, const char* extension);

}  // namespace tolimbo
