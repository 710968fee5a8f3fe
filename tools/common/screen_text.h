#pragma once
#include <string>

#include "platform/video.h"

namespace tolimbo {

// The characters of the text screen, 25 lines of its width, trailing blanks left
// off, without colours.
std::string textScreenCharacters(const VideoMemory& video);
bool writeTextScreen(const VideoMemory& video, const std::string& path);

}  // namespace tolimbo
