#pragma once
// Video memory as the picture a person sees, in 0xRRGGBB pixels: the graphics
// screen at 320x200, the text screen at 8x8 cells (640x200 or 320x200).
#include <cstdint>
#include <vector>

#include "platform/video.h"

namespace tolimbo {

struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // width x height, row by row
};

struct BlinkPhase {
    bool cursorOn = true;  // the text cursor line is drawn
    bool textOn = true;    // characters with the blink bit show their foreground
};

void drawFrameImage(const VideoMemory& video, BlinkPhase phase, FrameImage& image);

}  // namespace tolimbo
