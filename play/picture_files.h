#pragma once
// Pictures a parent puts beside the program for personal words: PCX images of
// 320x200 named after the word, with the extension ".p11".
#include <optional>
#include <string>
#include <string_view>

#include "media/pcx.h"
#include "state/program.h"

namespace tolimbo {

// Adds the base names (before the period, upper case) of the files matching
// `pattern`, in directory order, until the list holds `limit`. Returns the count.
int listPictureFiles(Files& files, int limit, const std::string& pattern, PictureFiles& list);

// The base name a word's picture file has: the word without blanks, apostrophes,
// hyphens and periods, its first 8 characters, in upper case.
std::string pictureFileBaseName(std::string_view word);

// The image of a picture file, read header first and then only as far as the
// image it declares; nothing when it is no readable 320x200 image.
std::optional<PcxImage> readPictureFile(Files& files, const std::string& fileName);

// Shows the picture file of currentWord, centred above the word line. Returns 1
// when it was shown; 0 when there is none, or it is not a readable 320x200 image
// (the caller then draws the built-in picture). The image buffers come back empty.
int showPictureFile(Program& program);

}  // namespace tolimbo
